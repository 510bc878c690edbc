/*
 * Checks how rectangles and scale factors are worked out. The first test builds rectangles under a
 * scaled canvas and compares their screen pixels, including objects that have no rectangle of
 * their own. The second asks the scaler for its factor directly, with the screen size passed in,
 * so the real screen plays no part.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Screen.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, RectanglesResolveFromAnchorsPivotPositionAndSizeUnderTheScaler) {
    struct Case {
        const char* name;
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
        engine::Rect expected;  // screen pixels
    };
    // A 1080 x 1920 screen under a 540 x 960 reference: 2 pixels per canvas unit, canvas 540 x 960.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {440, 910, 200, 100}},
        {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40, 200, 100}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {880, 1820, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {40, 60, 1000, 1800}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, 60, 1080, 200}},
    };
    ui::Canvas& canvas = MakeCanvas("Canvas");
    auto* scaler = canvas.gameObject().AddComponent<ui::CanvasScaler>();
    scaler->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({540, 960});
    for (const Case& c : cases) {
        auto& object = engine::GameObject::Create(c.name, &canvas.transform());
        auto* rect = object.AddComponent<ui::RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.position);
        rect->SetSizeDelta(c.size);
        // No frame runs between the setters and this check, so the rectangle has to follow from
        // the current values without waiting for a layout pass.
        EXPECT_EQ(rect->screenRect(), c.expected) << c.name;
        // A child without its own rectangle covers its parent's.
        auto& child = engine::GameObject::Create("Child", &object.transform());
        EXPECT_EQ(ui::RectTransform::ScreenRectOf(child), c.expected) << c.name;
    }
    EXPECT_EQ(ui::RectTransform::ScreenRectOf(canvas.gameObject()), (engine::Rect{0, 0, 1080, 1920}));
    // An object under no canvas has no screen rectangle at all, which is told apart from an empty
    // one.
    EXPECT_EQ(ui::RectTransform::ScreenRectOf(engine::GameObject::Create("Loose")), std::nullopt);
}

TEST_F(RectTransformTest, TheScalerBlendsWidthAndHeightByTheMatch) {
    struct Case {
        float match;
        float expected;
    };
    auto* scaler = MakeCanvas("Canvas").gameObject().AddComponent<ui::CanvasScaler>();
    scaler->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1080});
    // 1080 x 2160 against a 1080 square: width ratio 1, height ratio 2.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{0.5f, 1.41421354f}}) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(1080, 2160), c.expected) << c.match;
    }
    scaler->SetUiScaleMode(ui::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(3);
    // In constant pixel mode the factor is the one set, whatever the screen size.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(1080, 2160), 3);
}

}  // namespace
}  // namespace qx::testing
