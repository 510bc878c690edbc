/*
 * Tests the tap and press detectors with hand-made pointer events. A tap needs a press with a
 * single touch, which arms the detector, and a release before a deadline measured on the engine's
 * clock, so the tests advance time between the two. The press detector has no such conditions and
 * reports each press and release as a state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/presentation/gesture/PressEventSystem.h"
#include "framework/presentation/gesture/TapEventSystem.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace qx::testing {
namespace {

class TapEventSystemTest : public GestureTest {};

TEST_F(TapEventSystemTest, AReleaseBeforeTheIntervalWithOneTouchTaps) {
    struct Case {
        const char* name;
        int touches;
        double held;
        bool tapped;
        bool armedAfter;
    };
    // The releases at 0.2 and 0.4 seconds lie on either side of the interval. A late release
    // publishes nothing and leaves the detector armed, while a press with two fingers never arms
    // it.
    const Case cases[] = {
        {"quick", 1, 0.2, true, false},
        {"late", 1, 0.4, false, true},
        {"two fingers", 2, 0.1, false, false},
    };
    for (const Case& c : cases) {
        Dravo::Gesture::TapEventSystem tap;
        int taps = 0;
        auto s = tap.OnTapAsObservable().Subscribe(
            [&](const std::shared_ptr<Dravo::Gesture::TapEventData>&) { ++taps; });
        engine::Input::Current().SetTouchCount(c.touches);
        tap.OnPointerDown(At(0, 0));
        RunFor(c.held);
        tap.OnPointerUp(At(0, 0));
        EXPECT_EQ(taps, c.tapped ? 1 : 0) << c.name;
        EXPECT_EQ(tap.CanTap(), c.armedAfter) << c.name;
    }
}

TEST_F(TapEventSystemTest, EveryTapPublishesTheSameRecordHoldingTheLatestPressAndRelease) {
    Dravo::Gesture::TapEventSystem tap;
    std::vector<std::shared_ptr<Dravo::Gesture::TapEventData>> seen;
    auto s = tap.OnTapAsObservable().Subscribe([&](const auto& data) { seen.push_back(data); });
    engine::Input::Current().SetTouchCount(1);
    tap.OnPointerDown(At(1, 0));
    tap.OnPointerUp(At(2, 0));
    tap.OnPointerDown(At(3, 0));
    tap.OnPointerUp(At(4, 0));
    ASSERT_EQ(seen.size(), 2u);
    // Both entries point to one shared record, so the first no longer shows its own press at 501.
    // A subscriber that needs the values later has to copy them.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[1]->DownData.position.x, 503);
    EXPECT_EQ(seen[1]->UpData.position.x, 504);

    // A second finger while armed keeps the arming and moves the deadline.
    tap.OnPointerDown(At(5, 0));
    engine::Input::Current().SetTouchCount(2);
    RunFor(0.2);
    tap.OnPointerDown(At(6, 0));
    // The release comes 0.4 seconds after the first press, which would be too late, but only 0.2
    // after the second. It still taps with two touches down, so the touch count matters at the
    // press and not at the release.
    RunFor(0.2);
    tap.OnPointerUp(At(7, 0));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TapEventSystemTest, ThePressStateFollowsEachPressAndRelease) {
    Dravo::Gesture::PressEventSystem press;
    std::vector<Dravo::Gesture::PressStateEnum> states;
    auto s = press.OnPressEvent().Subscribe(
        [&](const Dravo::Gesture::PressEvent& e) { states.push_back(e.first); });
    press.OnPointerDown(At(0, 0));
    press.OnPointerUp(At(0, 0));
    // A second release without a press is published again; repeated states are not filtered out.
    press.OnPointerUp(At(0, 0));
    using Dravo::Gesture::PressStateEnum;
    // The leading None is the stream's current value, delivered on subscribing before anything was
    // pressed.
    EXPECT_EQ(states, (std::vector{PressStateEnum::None, PressStateEnum::Down, PressStateEnum::Up,
                                   PressStateEnum::Up}));
    EXPECT_EQ(press.OnPressEvent().Value().second->position.x, 500);

    ui::PointerEventData potential = At(0, 0);
    // The call changes the event it is given. With the threshold off, a drag starts at the first
    // movement without having to cover a minimum distance.
    press.OnInitializePotentialDrag(potential);
    EXPECT_FALSE(potential.useDragThreshold);
}

}  // namespace
}  // namespace qx::testing
