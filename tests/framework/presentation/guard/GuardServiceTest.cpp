/*
 * Tests input guarding at two levels. The plain tests drive a GuardService alone and compare its
 * guarded state with its published flag after each hold and release. The fixture tests add an
 * event system and check what such holds do to an overlay panel, to taps and to the back key.
 * Holds are mostly detached from the handle Guard returns, so that the tests release them by key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/presentation/guard/GuardService.h"
#include "framework/presentation/guard/InputGuard.h"
#include "framework/presentation/guard/OverlayGuardService.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

using URP::Guard::GuardService;

TEST(GuardServiceTest, HoldsAreCountedPerKey) {
    // Each step: '+' guards the key, '-' unguards it, '*' releases everything.
    struct Case {
        const char* name;
        // The key of a '*' step is not used, since UnguardAll takes none.
        std::vector<std::pair<char, std::string>> steps;
        // Read by the same index as steps, so both lists must have the same length.
        std::vector<bool> guardedAfterEach;
    };
    // In the first case the holds under A go 1, 2, 1, 0, so the guard opens only at the fourth
    // step. In the third, releasing A at zero must leave no debt: the next hold guards at once. In
    // the last, the release after '*' finds nothing, and one new hold again needs one release.
    const Case cases[] = {
        {"twice under one key", {{'+', "A"}, {'+', "A"}, {'-', "A"}, {'-', "A"}}, {true, true, true, false}},
        {"two keys", {{'+', "A"}, {'+', "B"}, {'-', "A"}, {'-', "B"}}, {true, true, true, false}},
        {"release of a key holding nothing",
         {{'-', "A"}, {'+', "A"}, {'-', "B"}, {'-', "A"}, {'-', "A"}},
         {false, true, true, false, false}},
        {"release of everything",
         {{'+', "A"}, {'+', "B"}, {'*', ""}, {'-', "A"}, {'+', "A"}, {'-', "A"}},
         {true, true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        GuardService guard;
        std::vector<bool> flags;
        // Subscribed before the first step, so that flags records the changes the steps cause.
        auto s = guard.IsEnableProperty().Subscribe([&](bool value) { flags.push_back(value); });
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto& [op, key] = c.steps[i];
            // Detach gives up the returned handle, so the hold stays until it is released by key.
            if (op == '+') guard.Guard(key).Detach();
            if (op == '-') guard.Unguard(key);
            if (op == '*') guard.UnguardAll();
            EXPECT_EQ(guard.IsGuarded(), c.guardedAfterEach[i]) << c.name << " step " << i;
            // The property is true while the guard holds: it says that guarding is on, not that
            // input is enabled.
            EXPECT_EQ(guard.IsEnableProperty().Value(), c.guardedAfterEach[i]) << c.name << " step " << i;
        }
        // The flag turns each way once per change, never repeating itself.
        for (std::size_t i = 1; i < flags.size(); ++i) EXPECT_NE(flags[i], flags[i - 1]) << c.name;
    }
}

TEST(GuardServiceTest, AHoldsHandleReleasesOnceAndOutlivesItsGuard) {
    GuardService guard;
    // A now gets two holds, one kept by its handle and one detached. Disposing the handle twice
    // may take off one hold, from 2 to 1; if the second call counted as well, the guard would
    // open.
    rx::Disposable first = guard.Guard("A");
    guard.Guard("A").Detach();
    first.Dispose();
    first.Dispose();
    EXPECT_TRUE(guard.IsGuarded());
    rx::Disposable late;
    {
        GuardService shortLived;
        late = shortLived.Guard("A");
    }
    late.Dispose();  // harmless once its guard is gone
}

class GuardTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }
    URP::Guard::InputGuard& Guards() {
        return Dravo::Di::DiExtends::GetManager<URP::Guard::InputGuard>(*this);
    }
    // The screen must have a child named "Button", because the result of Find is dereferenced at
    // once.
    static engine::GameObject& ButtonOf(URP::Screen::ScreenPresenterBase& screen) {
        return screen.transform().Find("Button")->gameObject();
    }
    // Set in SetUp; the component belongs to its game object, not to the fixture.
    ui::EventSystem* events = nullptr;
};

TEST_F(GuardTest, AnOverlayGuardSwitchesItsPanelWithItsHolds) {
    auto& parent = engine::GameObject::Create("Popup");
    URP::Guard::OverlayGuardService guard(parent.transform());
    auto* canvas = guard.OverlayCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->gameObject().name(), "OverlayCanvas");
    EXPECT_EQ(canvas->transform().parent(), &parent.transform());
    EXPECT_EQ(canvas->SortingOrder(), 200);
    auto* panel = canvas->GetComponent<ui::Image>();
    auto* raycaster = canvas->GetComponent<ui::GraphicRaycaster>();
    ASSERT_NE(panel, nullptr);
    // Alpha 0 keeps the panel invisible even while it is enabled.
    EXPECT_EQ(panel->color().a, 0);
    // Reads both components anew at each call, because the image and the raycaster have to switch
    // together.
    auto shown = [&] { return std::pair{panel->enabled(), raycaster->enabled()}; };
    EXPECT_EQ(shown(), std::pair(false, false));
    guard.GuardService().Guard("A").Detach();
    guard.GuardService().Guard("B").Detach();
    EXPECT_EQ(shown(), std::pair(true, true));
    // B still holds, so releasing A must not hide the panel.
    guard.GuardService().Unguard("A");
    EXPECT_EQ(shown(), std::pair(true, true));
    guard.GuardService().Unguard("B");
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(GuardTest, TheAppWideGuardsBlockTapsAndTheBackKeyWhileTheyHold) {
    auto& window = OpenWindow("Modeless");
    auto& button = ButtonOf(*OpenScreen(window, "Button"));
    RunFrames(1);
    auto& pointer = Guards().OverlayGuard().GuardService();
    auto& back = Guards().AndroidGuard();
    EXPECT_EQ(Guards().OverlayGuard().OverlayCanvas()->transform().parent(), &Guards().transform());

    struct Step {
        const char* name;
        std::function<void()> act;
        bool tapReaches;
        bool backReaches;
    };
    // The steps build on one another and cannot be reordered. The pointer holds go 0, 2, 1, 1, 0,
    // 0 and the back holds 0, 0, 0, 1, 1, 0, so each guard is seen blocking alone and both are
    // seen blocking together.
    const Step steps[] = {
        {"open", [] {}, true, true},
        {"two pointer holds", [&] { pointer.Guard("move").Detach(), pointer.Guard("move").Detach(); }, false,
         true},
        {"one released", [&] { pointer.Unguard("move"); }, false, true},
        {"back held too", [&] { back.Guard("move").Detach(); }, false, false},
        {"pointer open", [&] { pointer.Unguard("move"); }, true, false},
        {"back open", [&] { back.Unguard("move"); }, true, true},
    };
    for (const Step& step : steps) {
        step.act();
        const ui::TapResult tap = events->Tap(button);
        EXPECT_EQ(tap.reached(), step.tapReaches) << step.name << ": " << tap.Describe();
        if (!step.tapReaches) {
            EXPECT_EQ(tap.outcome, ui::TapOutcome::Blocked) << step.name;
            // The blocker is compared too, so that a tap stopped by some other object does not
            // pass for a guarded one.
            EXPECT_EQ(tap.blocker.Get(), &Guards().OverlayGuard().OverlayCanvas()->gameObject()) << step.name;
        }
        // Emptied here so that the count below covers just this step's press.
        Log().Take();
        PressBack();
        RunFrames(1);
        EXPECT_EQ(Log().Take({"AndroidBack"}).size(), step.backReaches ? 1u : 0u) << step.name;
    }
}

}  // namespace
}  // namespace qx::testing
