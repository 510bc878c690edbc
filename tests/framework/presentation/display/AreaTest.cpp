#include <gtest/gtest.h>

#include "framework/presentation/display/Area.h"

namespace qx::testing {
namespace {

using Dravo::Utilities::Cameras::Area;

TEST(AreaTest, ConstructorsSetTheEdges) {
    const Area symmetric(4, 8);
    EXPECT_EQ(symmetric.ToString(), "top:8 bottom:-8 left:-4 right:4 withAspect:4 heightAspect:8");
    EXPECT_EQ(symmetric.Rect(), (engine::Rect{-4, -8, 8, 16}));
    EXPECT_EQ(Area(-4, -8).ToString(), "top:8 bottom:-8 left:-4 right:4 withAspect:-4 heightAspect:-8");

    const Area fromRect(engine::Rect{-10, -20, 30, 50}, 4.5f, 8);
    EXPECT_EQ(fromRect.ToString(), "top:30 bottom:-20 left:-10 right:20 withAspect:4.5 heightAspect:8");
}

TEST(AreaTest, TheCameraIsKeptInsideWithItsViewCapped) {
    struct Case {
        const char* name;
        Area area;
        engine::Vector3 position;
        float size;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {"inside stays", Area(20, 40), {1, 2, -10}, 10, {1, 2, -10}},
        // Half-width 5 x (10 / 10) = 5: x within -15..15; half-height 10: y within -30..30.
        {"pushed back in", Area(40, -40, -20, 20, 5, 10), {18, -35, -10}, 10, {15, -30, -10}},
        // Size 20 over a height aspect of 10: the half-height is capped at 16 (not 20), the half-width at 9.
        {"capped view", Area(40, -40, -40, 40, 5, 10), {100, 100, 0}, 20, {31, 24, 0}},
        // Narrower than the view: the minimum below it, else the maximum.
        {"inverted range low", Area(5, -5, -5, 5, 5, 10), {-9, -9, 0}, 10, {0, 5, 0}},
        {"inverted range high", Area(5, -5, -5, 5, 5, 10), {9, 9, 0}, 10, {0, -5, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.area.ModifyCameraInRange(c.position, c.size), c.expected) << c.name;
}

}  // namespace
}  // namespace qx::testing
