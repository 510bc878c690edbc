/*
 * Runs the sample scene and checks its timed game states, its touch guard, its scene switcher and
 * the dialogs it can show. The fixture registers the content but leaves the boot to each test,
 * because one of them needs a scene of its own without a rule. The timing tests step the clock to
 * just under and then just over a limit, and the dialog test finds its window through the modal
 * stack. State changes are read from the Info log as well as from the state machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/devtools/SampleScenesContent.h"
#include "content/dialog/Dialog.h"
#include "content/sound/Sound.h"
#include "devtools/samples/main/Dialog.h"
#include "devtools/samples/main/GameSequence.h"
#include "devtools/samples/main/RuleSet.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/guard/InputGuard.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/OverlayCanvas.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/EngineHarness.h"

namespace Content::Devtools {
namespace {

namespace Main = Tutorial::Step2_Main_functions;
namespace URP = Dravo::URP;
using Main::GameSequence::GameEnum;

class MainSamplesTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1080, 1920);
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                   &Dravo::Procedure::Scene::SceneFlow::Initialize);
        Content::Sound::Register(GetEngine());
        Content::Dialog::Register(GetEngine());
        RegisterSampleScenes(GetEngine());
        // Blank scenes are enough as targets: the switcher test asks only which path is active.
        for (const std::string& path : SceneInfo::SceneNames())
            GetEngine().Scenes().Register(path, [](engine::Scene) {});
    }
    // Tests that use the sample scene call this first; game_ stays null until it has run.
    void BootSamples() {
        ASSERT_TRUE(GetEngine().Boot(MainFunctionsScenePath));
        RunFrames(1);
        game_ = engine::FindObjectOfType<Main::GameSequence::GameSequence>();
        ASSERT_NE(game_, nullptr);
    }
    void Navigate(const std::string& path) {
        Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this)
            .NavigationService()
            .Navigator()
            .MoveNavigate.Execute(path, lang::Object(), Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    }
    // The front of the stack is the top window. An empty stack gives null, so a test can assert on
    // the result and front() is not read from an empty container.
    URP::Window::WindowPresenterBase* TopWindow() {
        const auto& stack = Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(*this).ScenePresenter().ModalStack();
        return stack.empty() ? nullptr : stack.front().Get();
    }

    Main::GameSequence::GameSequence* game_ = nullptr;
};

TEST_F(MainSamplesTest, TheGameReachesResultASecondAfterGamingAndThenStays) {
    // The scene's own trace writes each state as it is entered.
    auto states = [this] {
        std::vector<std::string> seen;
        // The prefix is 14 characters long, so "GameSequence: Gaming" is kept as "Gaming".
        for (const std::string& line : LogTexts(engine::LogType::Info))
            if (line.starts_with("GameSequence: ")) seen.push_back(line.substr(14));
        return seen;
    };
    BootSamples();
    // Steps one frame at a time and stops at the first frame that shows two states, so the time
    // measured below starts right where Gaming was entered. The cap of 30 frames turns a stuck
    // game into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 30 && states().size() < 2; ++frame) RunFrames(1);
    ASSERT_THAT(states(), ::testing::ElementsAre("Start", "Gaming"));
    RunFor(0.95);
    EXPECT_THAT(states(), ::testing::ElementsAre("Start", "Gaming"));
    // Brings the time since Gaming to 1.05 s. At 0.95 s the state had not changed yet, so the move
    // to Result is pinned to within 0.05 s of one second.
    RunFor(0.1);
    EXPECT_THAT(states(), ::testing::ElementsAre("Start", "Gaming", "Result"));
    // Locked until a navigation to a stage scene, of which this game has none.
    game_->GameOver();
    game_->Restart();
    RunFor(1);
    EXPECT_TRUE(game_->Machine()->IsCurrentState(GameEnum::Result));
    // The trace is checked along with the machine because it would also show a state that was
    // entered and left again during that second.
    EXPECT_THAT(states(), ::testing::ElementsAre("Start", "Gaming", "Result"));
}

TEST_F(MainSamplesTest, ARuleSetWithoutItsRuleSaysSoAndTheGameNeverClears) {
    // Builds a scene from just the two components. Nothing gives the RuleSet a rule, and that is
    // what brings up the error line expected below.
    ASSERT_TRUE(GetEngine().Boot(RegisterScene("Bare", [](engine::Scene) {
        engine::GameObject::Create("GameSequence").AddComponent<Main::GameSequence::GameSequence>();
        engine::GameObject::Create("RuleSet").AddComponent<Main::GameSequence::Rule::RuleSet>();
    })));
    RunFor(3);
    EXPECT_THAT(LogTexts(engine::LogType::Error), ::testing::Contains("ルールがセットされていません"));
    auto* game = engine::FindObjectOfType<Main::GameSequence::GameSequence>();
    ASSERT_NE(game, nullptr);
    // Without a rule the Gaming state has no work and completes at once.
    EXPECT_TRUE(game->Machine()->IsCurrentState(GameEnum::Result));
}

TEST_F(MainSamplesTest, TheGuardBlocksTouchesForFiveSeconds) {
    BootSamples();
    auto& overlay = Dravo::Di::DiExtends::GetManager<URP::Guard::InputGuard>(*this).OverlayGuard();
    auto* raycaster = overlay.OverlayCanvas()->GetComponent<ui::GraphicRaycaster>();
    // The checks fall at 1 s, 4.9 s and 5.1 s after the boot helper returns: two inside the five
    // seconds and one past them. The frame already spent in BootSamples has to fit in the 0.1 s
    // margin.
    RunFor(1);
    EXPECT_TRUE(raycaster->enabled());
    const engine::Color red = overlay.OverlayCanvas()->GetComponent<ui::Image>()->color();
    EXPECT_FLOAT_EQ(red.r, 0.5f);
    EXPECT_FLOAT_EQ(red.a, 0.3f);
    RunFor(3.9);
    EXPECT_TRUE(raycaster->enabled());
    RunFor(0.2);
    EXPECT_FALSE(raycaster->enabled());
}

TEST_F(MainSamplesTest, TheSwitcherMovesToTheFirstSceneUntouched) {
    BootSamples();
    RunFrames(2);
    // Invoke fires the click listeners directly and sends no touch through the raycaster. The
    // press therefore works although it comes in the first few frames, while the guard's five
    // seconds are still running.
    engine::GameObject::Find("MoveButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFor(1.5);
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), SceneInfo::SceneNames().front());
}

TEST_F(MainSamplesTest, DialogsCloseTheirWindowOnceTheirScreenHasClosed) {
    BootSamples();
    // The two cases pair each message type with a different callback: the notice gets none, the
    // confirm gets one that counts.
    struct Case {
        const char* Name;
        bool Confirm;
        bool WithAction;
    };
    for (const Case c : {Case{"notice without a close action", false, false}, Case{"confirm with one", true, true}}) {
        SCOPED_TRACE(c.Name);
        int closed = 0;
        std::function<void()> action;
        // Stays empty in the first case. Calling an empty std::function throws, so Show and the
        // close path have to cope with having no action.
        if (c.WithAction) action = [&closed] { ++closed; };
        if (c.Confirm)
            Main::Ui::Dialog::Show(Main::Ui::Dialog::ConfirmMessage{"Title", "Body", "はい"}, action);
        else
            Main::Ui::Dialog::Show(Main::Ui::Dialog::NoticeMessage{"Title", "Body"}, action);
        RunFrames(3);
        // A handle rather than a bare pointer, because its Get() turns null once the window is
        // gone, and the end of the loop body tests exactly that.
        engine::Handle<URP::Window::WindowPresenterBase> window(TopWindow());
        ASSERT_NE(window.Get(), nullptr);
        auto* screen = dynamic_cast<URP::DIalog::IConfirm*>(window->ActiveScreen());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Body()->text(), "Body");
        screen->OkButton()->onClick().Invoke();
        RunFrames(2);
        ASSERT_NE(window.Get(), nullptr) << "OK alone closes nothing";
        // OK was pressed above, so closing the screen now takes the window with it. The order
        // matters: OK first, then the screen's close.
        screen->CloseAsObservable().Subscribe().Detach();
        RunFrames(3);
        EXPECT_EQ(window.Get(), nullptr);
        // With an action the count must be exactly 1, so a callback run by both the OK and the
        // close would fail here.
        EXPECT_EQ(closed, c.WithAction ? 1 : 0);
    }
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Content::Devtools
