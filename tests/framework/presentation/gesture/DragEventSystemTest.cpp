/*
 * Feeds pointer events by hand to two drag detectors that share the sequence of begin, drag and
 * end but differ in what they do with the result. The newer one publishes the position the target
 * should take and leaves the object alone; the older one writes the position to the object itself.
 * Both keep the offset between finger and target from the beginning of the drag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/presentation/gesture/DragEventSystem.h"
#include "framework/presentation/gesture/utilities/DragEventSystem.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class DragEventSystemTest : public GestureTest {};

TEST_F(DragEventSystemTest, ADragFollowsTheFingerFromWhereItGrabbedOnTheEnabledAxes) {
    struct Case {
        const char* name;
        int touches;
        bool yAxis;
        std::vector<engine::Vector3> expected;
    };
    // The offset at the grab is (20, 10), so the finger at (20, 50) gives (40, 60) and at (50, 80)
    // gives (70, 90). Depth stays 5, and a disabled axis keeps its starting value.
    const Case cases[] = {
        {"one finger", 1, true, {{40, 60, 5}, {70, 90, 5}}},
        {"y axis off", 1, false, {{40, 10, 5}, {70, 10, 5}}},
        {"two fingers", 2, true, {}},
    };
    for (const Case& c : cases) {
        target->transform().SetPosition({20, 10, 5});
        // The touch count has to be in place before the drag begins, since it decides whether the
        // detector arms at all.
        engine::Input::Current().SetTouchCount(c.touches);
        Dravo::Gesture::DragEventSystem drag;
        drag.SetYAxisEnable(c.yAxis);
        std::vector<engine::Vector3> published;
        auto subscription = drag.OnDragAsObservable().Subscribe([&](const Dravo::Gesture::DragStep& step) {
            EXPECT_EQ(std::get<1>(step).Get(), target);
            published.push_back(std::get<2>(step));
        });
        drag.BeginOnDrag(At(0, 0), *target);  // grabbed 20 left and 10 below the target
        EXPECT_EQ(drag.CanDrag(), c.touches == 1) << c.name;
        drag.Draging(At(20, 50), *target);
        // The end publishes one last step at the release position before it disarms the detector.
        drag.EndDrag(At(50, 80), *target);
        EXPECT_EQ(published, c.expected) << c.name;
        EXPECT_FALSE(drag.CanDrag());
        EXPECT_EQ(target->transform().position(), (engine::Vector3{20, 10, 5}))
            << "the detector moves nothing";
    }
}

TEST_F(DragEventSystemTest, TheOlderDragMovesTheTargetAndUnconfiguredKeepsItWhereItBegan) {
    engine::Input::Current().SetTouchCount(1);
    target->transform().SetPosition({20, 10, 5});
    Dravo::Utilities::DragEventSystem drag;
    drag.BeginOnDrag(At(0, 0), *target);
    drag.Draging(At(30, 30), *target);
    EXPECT_EQ(target->transform().position(), (engine::Vector3{20, 10, 5}));
    // Both axes start disabled, which is why the drag above moved nothing. Enabling one in
    // mid-drag takes effect at the next event: x becomes 20 + 30 = 50 and y stays at 10.
    drag.XAxisEnable = true;
    drag.EndDrag(At(30, 30), *target);
    EXPECT_EQ(target->transform().position(), (engine::Vector3{50, 10, 5}));
    EXPECT_FALSE(drag.CanDrag());
}

}  // namespace
}  // namespace qx::testing
