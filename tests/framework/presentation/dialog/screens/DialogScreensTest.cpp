/*
 * Tests dialog screens on their own, without the frames that normally drive them. Push opens a
 * dialog window, loads a template into it and hands back the screen as the wanted type. The tests
 * then tap buttons or set the amount directly and look at the scene objects. Question screens
 * accept one answer, and the amount screens ignore values above 1, keeping what they last
 * displayed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/presentation/dialog/screens/Loading.h"
#include "framework/presentation/dialog/screens/Progress.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {
namespace {

class DialogScreensTest : public DialogTest {
protected:
    // The screen of the template, pushed into a new dialog window without a frame.
    template <class Screen>
    Screen* Push(const char* path) {
        auto& window = Presenter().OpenWindow(Dlg::Dialog::DialogWindow);
        // Stays null if nothing is delivered or if the screen is not of the requested type, so
        // callers check the result first. Returning it right after Subscribe works because the
        // screen is delivered during that call.
        Screen* pushed = nullptr;
        window.OpenScreenAsObservable(path)
            .Subscribe([&pushed](const auto& screen) { pushed = dynamic_cast<Screen*>(screen.Get()); })
            .Detach();
        return pushed;
    }
};

// Both question screens go through the same steps, though their click subject and No button come
// from different interfaces. The cast to IConfirm gives the OK button for both.
TEST_F(DialogScreensTest, OnlyTheFirstTapAnswersAQuestion) {
    for (const char* path : {Dlg::Dialog::YesNoScreen, Dlg::Dialog::ItemYesNoScreen}) {
        auto* opened = Push<Dravo::URP::Screen::ModalScreen>(path);
        ASSERT_NE(opened, nullptr) << path;
        auto* question = dynamic_cast<Screens::IConfirm*>(opened);
        // Comparing with a std::string compares the characters; two const char pointers would
        // compare addresses.
        const auto& clicks = path == std::string(Dlg::Dialog::YesNoScreen)
                                 ? dynamic_cast<Screens::IYesNo*>(opened)->ClickSubject()
                                 : dynamic_cast<Screens::IItemYesNo*>(opened)->ClickSubject();
        ui::Button* no = path == std::string(Dlg::Dialog::YesNoScreen)
                             ? dynamic_cast<Screens::IYesNo*>(opened)->NoButton()
                             : dynamic_cast<Screens::IItemYesNo*>(opened)->NoButton();
        std::vector<std::string> seen;
        clicks.AsObservable()
            .Subscribe(
                [&](Screens::YesNoEnum answer) {
                    seen.push_back(answer == Screens::YesNoEnum::Yes ? "Yes" : "No");
                },
                [&] { seen.push_back("end"); })
            .Detach();
        RunFrames(1);  // the buttons are wired on the screen's first active frame
        Tap(no);
        // The opposite answer, so a second one getting through would appear as "Yes". The list
        // ends with "end" because the subject completes after the first answer.
        Tap(question->OkButton());
        EXPECT_EQ(seen, (std::vector<std::string>{"No", "end"})) << path;
    }
}

TEST_F(DialogScreensTest, TheSpinnerTurnsClockwiseWithAmountsUpToOne) {
    auto* loading = Push<Screens::Loading>(Dlg::Dialog::LoadingScreen);
    ASSERT_NE(loading, nullptr);
    auto& spinner = loading->SceneObject().transform().Find("Spinner")->gameObject().transform();
    struct Step {
        float Amount;
        float EulerZ;
    };
    // A clockwise turn is a negative angle about the axis into the screen: 0.25 of a turn reads 270.
    const Step steps[] = {{0.25f, 270.0f}, {0.5f, 180.0f}, {1.2f, 180.0f}, {1.0f, 0.0f}};
    // The order of the steps matters. The amount 1.2 is ignored, so its expected 180 is what the
    // step with 0.5 left behind; 1.0 is still accepted and makes a full turn, which reads 0.
    for (const Step& step : steps) {
        loading->Amount().SetValue(step.Amount);
        const float z = spinner.localEulerAngles().z;
        // A full turn may read as 0 or as slightly less than 360. Adding 0.001 before fmod folds
        // both together: 359.9995 becomes 360.0005 and then 0.0005, close to the expected 0.001.
        EXPECT_NEAR(std::fmod(z + 0.001f, 360.0f), step.EulerZ + 0.001f, 0.01f) << step.Amount;
    }
}

// 1.5 leaves the bar at 0.3 instead of being cut down to 1, and 1.0 itself is still taken, so the
// limit is inclusive.
TEST_F(DialogScreensTest, TheProgressBarTakesAmountsUpToOne) {
    auto* progress = Push<Screens::Progress>(Dlg::Dialog::ProgressScreen);
    ASSERT_NE(progress, nullptr);
    auto* slider = progress->SceneObject().GetComponentInChildren<ui::Slider>();
    progress->Amount().SetValue(0.3f);
    EXPECT_EQ(slider->value(), 0.3f);
    progress->Amount().SetValue(1.5f);
    EXPECT_EQ(slider->value(), 0.3f);
    progress->Amount().SetValue(1.0f);
    EXPECT_EQ(slider->value(), 1.0f);
}

}  // namespace
}  // namespace qx::testing
