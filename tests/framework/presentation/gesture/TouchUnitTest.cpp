/*
 * Runs the touch component end to end: an event system turns simulated taps and drags into pointer
 * events, the component on the pad receives them, and its own detectors publish the results.
 * Unlike tests that call a detector directly, these also fix the order in which the component
 * serves its detectors and which object it passes to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/gesture/TouchUnit.h"
#include "platform/ui/Ui.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class TouchUnitTest : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        canvas.AddComponent<ui::GraphicRaycaster>();
        auto& pad = engine::GameObject::Create("Pad", &canvas.transform());
        pad.AddComponent<ui::Image>();  // covers the canvas, so the whole screen
        unit = pad.AddComponent<Dravo::Gesture::TouchUnit>();
    }

    ui::EventSystem* events = nullptr;
    Dravo::Gesture::TouchUnit* unit = nullptr;
};

TEST_F(TouchUnitTest, FingersOnItsObjectReachItsDetectors) {
    std::vector<std::string> seen;
    auto press = unit->PressEventSystem().OnPressEvent().Subscribe([&](const Dravo::Gesture::PressEvent& e) {
        // The press stream delivers its current None on subscribing, which would otherwise be
        // recorded as an "up".
        if (e.first != Dravo::Gesture::PressStateEnum::None)
            seen.push_back(e.first == Dravo::Gesture::PressStateEnum::Down ? "down" : "up");
    });
    auto tap =
        unit->TapEventSystem().OnTapAsObservable().Subscribe([&](const auto&) { seen.push_back("tap"); });
    EXPECT_TRUE(events->Tap(engine::Vector2{500, 1000}).reached());
    // On release the tap detector is served before the press detector, so "tap" comes ahead of
    // "up".
    EXPECT_THAT(seen, ElementsAre("down", "tap", "up"));
}

TEST_F(TouchUnitTest, DragsStepWithItsOwnObjectAndEndWithTheReplacementTarget) {
    auto& replacement = engine::GameObject::Create("Replacement");
    // The replacement is set before the drag, yet the steps still name the pad; only the final
    // one, published at the end, carries the replacement.
    unit->SetReplaceTarget(&replacement);
    std::vector<std::string> targets;
    auto drag = unit->DragEventSystem().OnDragAsObservable().Subscribe(
        [&](const Dravo::Gesture::DragStep& step) { targets.push_back(std::get<1>(step)->name()); });
    // Two moves and the release give three published steps.
    events->Drag({500, 1000}, {600, 1000}, 2);
    EXPECT_THAT(targets, ElementsAre("Pad", "Pad", "Replacement"));
    EXPECT_EQ(&unit->Target(), &replacement);
    // The end of the drag reaches the stroke detector too and leaves it disarmed.
    EXPECT_FALSE(unit->StrokeEventSystem().CanDrag());
}

}  // namespace
}  // namespace qx::testing
