/*
 * Boots the test scene and drives its dialogs as a user and an owning caller would: press buttons,
 * close screens, then see whether the window survives. The fixture boots in SetUp, so each test
 * starts with the arrival windows already open and scene_ set. Tests open a dialog through scene_,
 * step a few frames, pick the window off the modal stack and watch it through a handle. The last
 * two tests count log lines to check how long the scene's loggers live.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/devtools/TestSceneContent.h"
#include "content/dialog/Dialog.h"
#include "devtools/testscene/TestScene.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/IInput.h"
#include "framework/presentation/dialog/screens/IProgress.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/support/EngineHarness.h"

namespace Content::Devtools {
namespace {

namespace URP = Dravo::URP;
using Vorezi::Scene::TestScene;

class TestSceneTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1080, 1920);
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                   &Dravo::Procedure::Scene::SceneFlow::Initialize);
        Content::Dialog::Register(GetEngine());
        RegisterTestScene(GetEngine());
        // A second scene to move to, so that a test can leave the test scene behind.
        otherScene_ = RegisterScene("Other");
        ASSERT_TRUE(GetEngine().Boot(TestScenePath));
        RunFrames(5);
        scene_ = engine::FindObjectOfType<TestScene>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use scene_
        // without a null check.
        ASSERT_NE(scene_, nullptr);
    }

    URP::Scene::ScenePresenter& Presenter() {
        return Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(*this).ScenePresenter();
    }
    // The window on top of the modal stack, or null.
    URP::Window::WindowPresenterBase* TopWindow() {
        const auto& stack = Presenter().ModalStack();
        return stack.empty() ? nullptr : stack.front().Get();
    }
    // Gives the window's active screen as the wanted type, or null when there is no window, no
    // active screen or a screen of another type. Callers assert on the result, so a wrong screen
    // shows up as a failed test and not as a crash.
    template <class Frame>
    Frame* TopScreen(URP::Window::WindowPresenterBase* window) {
        return window != nullptr ? dynamic_cast<Frame*>(window->ActiveScreen()) : nullptr;
    }
    static std::string Text(ui::RichText* label) { return label != nullptr ? label->text() : "<none>"; }
    static std::string ButtonText(ui::Button* button) {
        auto* label = button != nullptr ? button->GetComponentInChildren<ui::RichText>(true) : nullptr;
        return label != nullptr ? label->text() : "<none>";
    }
    // What the dialog templates leave to their owner: closing the screen.
    void CloseScreen(URP::DIalog::IDialogFrame* frame) {
        ASSERT_NE(frame, nullptr);
        frame->CloseAsObservable().Subscribe().Detach();
        RunFrames(3);
    }
    // Counts whole-line matches only, among the Info lines logged since the last ClearLog.
    // Counting, not just finding, is what lets the logger tests tell one set of loggers from two.
    std::size_t Lines(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : LogTexts(engine::LogType::Info))
            if (line == text) ++count;
        return count;
    }
    std::vector<std::string> ErrorLines() const { return LogTexts(engine::LogType::Error); }

    TestScene* scene_ = nullptr;
    std::string otherScene_;
};

TEST_F(TestSceneTest, ArrivalOpensTheTutorialAndHomeWindows) {
    URP::Window::WindowPresenterBase* tutorial = TopWindow();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->gameObject().name(), "TutorialWindow");
    auto* confirm = TopScreen<URP::DIalog::IConfirm>(tutorial);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(Text(confirm->Title()), "Confirm");
    EXPECT_EQ(Text(confirm->Body()), "ボタンを押して閉じる");
    EXPECT_EQ(ButtonText(confirm->OkButton()), "閉じるボタン");
    // The home window is not on top of the stack, so its arrival is checked by the line it logs;
    // exactly one means it was created once.
    EXPECT_EQ(Lines("HomeWindowが生成されました"), 1u);
    EXPECT_TRUE(ErrorLines().empty());
}

// OK alone closes nothing; the window goes once its screen has been closed after an OK.
TEST_F(TestSceneTest, ConfirmClosesItsWindowOnlyAfterOkAndTheScreensClose) {
    scene_->ShowConfirmDialog();
    RunFrames(3);
    URP::Window::WindowPresenterBase* window = TopWindow();
    ASSERT_NE(window, nullptr);
    // Get() on the handle turns null when the window goes, whereas the bare pointer could not be
    // tested after that.
    engine::Handle<URP::Window::WindowPresenterBase> held(window);
    auto* confirm = TopScreen<URP::DIalog::IConfirm>(window);
    ASSERT_NE(confirm, nullptr);
    confirm->OkButton()->onClick().Invoke();
    RunFrames(3);
    EXPECT_NE(held.Get(), nullptr);
    CloseScreen(confirm);
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(TestSceneTest, AScreenClosedWithoutOkLeavesItsWindow) {
    scene_->ShowConfirmDialog();
    RunFrames(3);
    engine::Handle<URP::Window::WindowPresenterBase> held(TopWindow());
    // No OK is pressed before the close; that is the one difference from the test above, where the
    // window does go.
    CloseScreen(TopScreen<URP::DIalog::IConfirm>(held.Get()));
    EXPECT_NE(held.Get(), nullptr);
}

TEST_F(TestSceneTest, RecursiveDialogClosesItsWindowAfterTheLastOfItsThreeScreens) {
    scene_->ShowRecursiveProcessDialog();
    RunFrames(3);
    engine::Handle<URP::Window::WindowPresenterBase> held(TopWindow());
    ASSERT_NE(held.Get(), nullptr);
    std::vector<std::string> bodies;
    // Each close brings up the next screen in the same window, so the screen has to be fetched
    // anew on each turn. No OK is pressed here, yet the window goes with the last close, unlike in
    // the single confirm dialog. The counter runs 3, 2, 1 only to label a failure, while the
    // bodies run from 1 to 3.
    for (int left = 3; left > 0; --left) {
        SCOPED_TRACE(left);
        ASSERT_NE(held.Get(), nullptr);
        auto* confirm = TopScreen<URP::DIalog::IConfirm>(held.Get());
        ASSERT_NE(confirm, nullptr);
        bodies.push_back(Text(confirm->Body()));
        EXPECT_EQ(ButtonText(confirm->OkButton()), "閉じる");
        CloseScreen(confirm);
    }
    EXPECT_THAT(bodies, ::testing::ElementsAre("1個目", "2個目", "3個目"));
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(TestSceneTest, InputSuccessShowsTheEntriesAndFailureLeavesTheWindow) {
    scene_->ShowInputDialog();
    RunFrames(3);
    engine::Handle<URP::Window::WindowPresenterBase> held(TopWindow());
    auto* input = TopScreen<URP::DIalog::IInput>(held.Get());
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(Text(input->Title()), "Input");

    // Blank: the failure screen goes on top, and the window stays whatever becomes of it.
    input->OkButton()->onClick().Invoke();
    RunFrames(3);
    auto* failure = TopScreen<URP::DIalog::IConfirm>(held.Get());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(Text(failure->Title()), "FailureAsObservable");
    EXPECT_EQ(Text(failure->Body()), "空白はNGです");
    // Even an OK followed by the screen's close must not take the window here, since the input was
    // refused.
    failure->OkButton()->onClick().Invoke();
    CloseScreen(failure);
    ASSERT_NE(held.Get(), nullptr);

    // With the failure screen closed, the input screen is the active one again and can be filled
    // in and submitted a second time.
    auto* again = TopScreen<URP::DIalog::IInput>(held.Get());
    ASSERT_NE(again, nullptr);
    again->SceneObject().GetComponentInChildren<ui::InputField>(true)->SetText("ミカ");
    again->OkButton()->onClick().Invoke();
    RunFrames(3);
    auto* success = TopScreen<URP::DIalog::IConfirm>(held.Get());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(Text(success->Title()), "SuccessAsObservable");
    // The entry is shown under the key InputField with the text typed above, so both the key and
    // the value are checked.
    EXPECT_EQ(Text(success->Body()), "{InputField=ミカ}");
    success->OkButton()->onClick().Invoke();
    CloseScreen(success);
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(TestSceneTest, ProgressPassesOneAndThenClosesWithItsScreen) {
    scene_->ShowProgressDialog();
    RunFrames(1);
    engine::Handle<URP::Window::WindowPresenterBase> held(TopWindow());
    auto* progress = TopScreen<URP::DIalog::IProgress>(held.Get());
    ASSERT_NE(progress, nullptr);
    std::vector<float> amounts;
    // The callback writes to a local vector, so the subscription is tied to the screen, which is
    // closed before the test returns.
    progress->Amount().Subscribe([&amounts](float amount) { amounts.push_back(amount); }).AddTo(progress->Disposables());
    RunFor(6);
    // The first value is the one held at the subscription; steps of 0.01 follow.
    ASSERT_GE(amounts.size(), 102u);
    const float start = amounts.front();
    std::size_t steps = 0;
    while (steps + 1 < amounts.size() && amounts[steps] < 1.0f) ++steps;
    // Adding 0.5 before the cast rounds the start to whole hundredths. From 0 the first value at
    // or above 1 is expected at step 101; from 0.03 it is 101 - 3 = 98, and 0.03 + 0.98 is again
    // 1.01. The value near 1.00 one step earlier still has to read below 1, as a float sum of
    // hundredths can.
    EXPECT_EQ(steps, 101u - static_cast<std::size_t>(start * 100 + 0.5f));
    EXPECT_NEAR(amounts[steps], 1.01f, 1e-4f);
    // The bar passing 1 closes nothing by itself; the screen's close then takes the window.
    EXPECT_NE(held.Get(), nullptr);
    CloseScreen(progress);
    EXPECT_EQ(held.Get(), nullptr);
}

// The loggers on the shared buses end with the scene: a window opened after the scene has gone
// logs nothing of it, and repeated arrivals do not stack another set.
TEST_F(TestSceneTest, LoggersLeaveWithTheSceneAndDoNotStack) {
    // Drops what the arrival logged, so the count covers the dialog opened next and nothing else.
    ClearLog();
    scene_->ShowConfirmDialog();
    RunFrames(3);
    EXPECT_EQ(Lines("OnOpen呼ばれた"), 1u);

    Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this)
        .NavigationService()
        .Navigator()
        .MoveNavigate.Execute(otherScene_, lang::Object(), Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    RunFor(2);
    // Without this check a count of zero would prove little, as the scene might still be there.
    // From here on scene_ must not be used, so the next window is opened through the presenter.
    ASSERT_EQ(engine::FindObjectOfType<TestScene>(), nullptr);
    ClearLog();
    Presenter().OpenWindow(TestScene::DialogWindowPath);
    RunFrames(3);
    EXPECT_EQ(Lines("OnOpen呼ばれた"), 0u);
}

TEST_F(TestSceneTest, ASecondArrivalReplacesTheLoggers) {
    // Plays a second arrival on the same scene object. If the first set of loggers stayed
    // subscribed, opening one dialog would log the line twice.
    scene_->WakeUp();
    RunFrames(3);
    ClearLog();
    scene_->ShowConfirmDialog();
    RunFrames(3);
    EXPECT_EQ(Lines("OnOpen呼ばれた"), 1u);
}

}  // namespace
}  // namespace Content::Devtools
