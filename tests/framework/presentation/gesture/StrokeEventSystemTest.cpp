#include <gtest/gtest.h>

#include <vector>

#include "framework/presentation/gesture/StrokeEventSystem.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace qx::testing {
namespace {

class StrokeEventSystemTest : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        engine::Input::Current().SetTouchCount(1);
        subscription = stroke.StrokeEvent().Subscribe([this](const ui::PointerEventData& e) {
            ++rubs;
            lastRub = e.position;
        });
    }

    // One drag through the given horizontal offsets from its beginning; the last one ends it.
    void Rub(const std::vector<float>& offsets) {
        stroke.BeginOnDrag(At(0, 0), *target);
        for (std::size_t i = 0; i + 1 < offsets.size(); ++i) stroke.Draging(At(offsets[i], 0), *target);
        stroke.EndDrag(At(offsets.empty() ? 0 : offsets.back(), 0), *target);
    }

    Dravo::Gesture::StrokeEventSystem stroke;
    rx::Disposable subscription;
    int rubs = 0;
    engine::Vector2 lastRub;
};

TEST_F(StrokeEventSystemTest, RubsCompleteAtTheThirdAlternationEachWay) {
    struct Case {
        const char* name;
        bool restart;
        std::vector<float> offsets;
        int expected;
    };
    const float R = 25, L = -25;
    const Case cases[] = {
        {"six strokes", true, {R, L, R, L, R, L}, 1},
        {"a first left stroke is not counted", true, {L, R, L, R, L, R}, 0},
        {"short moves count nothing", true, {15, -15, 15, -15, 15, -15, 15}, 0},
        {"repeated sides count once", true, {R, R, L, L, R, L, R, L}, 1},
        {"restart rubs again in the same drag", true, {R, L, R, L, R, L, R, L, R, L, R, L}, 2},
        {"without restart one rub per drag", false, {R, L, R, L, R, L, R, L, R, L, R, L}, 1},
    };
    for (const Case& c : cases) {
        Dravo::Gesture::StrokeEventSystem fresh;
        fresh.SetCompleteAndRestart(c.restart);
        int count = 0;
        auto s = fresh.StrokeEvent().Subscribe([&](const ui::PointerEventData&) { ++count; });
        fresh.BeginOnDrag(At(0, 0), *target);
        for (float x : c.offsets) fresh.Draging(At(x, 0), *target);
        fresh.EndDrag(At(0, 0), *target);
        EXPECT_EQ(count, c.expected) << c.name;
    }
}

TEST_F(StrokeEventSystemTest, TheLastSideOutlivesTheDragWhileTheCountsDoNot) {
    Rub({25, -25, 25, -25, 25, 0});  // five strokes, the last one to the right
    EXPECT_EQ(rubs, 0);
    // The counts start again; a first stroke to the right repeats the side and is not counted.
    Rub({25, -25, 25, -25, 25, -25, 0});
    EXPECT_EQ(rubs, 0);
    // That drag ended on the left, so this one counts from its first stroke to the right.
    Rub({25, -25, 25, -25, 25, -25, 0});
    EXPECT_EQ(rubs, 1);
    EXPECT_EQ(lastRub, (engine::Vector2{475, 1000}));
}

TEST_F(StrokeEventSystemTest, ATwoFingerDragRubsNothing) {
    engine::Input::Current().SetTouchCount(2);
    Rub({25, -25, 25, -25, 25, -25, 0});
    EXPECT_FALSE(stroke.CanDrag());
    EXPECT_EQ(rubs, 0);
}

}  // namespace
}  // namespace qx::testing
