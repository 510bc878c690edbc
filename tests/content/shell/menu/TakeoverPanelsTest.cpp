/*
 * Tests the take-over, device-change, completion and terms panels one at a time, without the menu
 * scene or a server. Each panel is instantiated from its template over the home scene, then driven
 * through its inputs and buttons. The checks read the panel's own state and which of its children
 * are switched on. Closing is told apart from hiding: terms panels must be gone after their close
 * button, while the completion panel must merely become inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shell/menu/Menu.h"
#include "content/shell/title/Title.h"
#include "game/shell/terms/DeviceChangePanel.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/terms/TermsListPanel.h"
#include "game/shell/terms/TermsPanel.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Ui::DeviceChangePanel;
using Selvora::Scripts::Ui::TakeoverCompPanel;
using Selvora::Scripts::Ui::TakeoverInputPanel;
using Selvora::Scripts::Ui::TermsListPanel;
using Selvora::Scripts::Ui::TermsPanel;
using TermType = TermsPanel::TermType;

class TakeoverPanelsTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // Instantiated without a parent; the path must name a loadable template that carries a T. The
    // reference is borrowed from the new object.
    template <class T>
    T& Make(const char* path) {
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(path), nullptr);
        return *object.GetComponent<T>();
    }
    // Reads the child's own active flag, which does not take inactive parents into account.
    static bool Shown(engine::Component& panel, const char* child) {
        return panel.transform().Find(child)->gameObject().activeSelf();
    }
    static ui::InputField& Field(engine::Component& panel, const char* child) {
        return *panel.transform().Find(child)->GetComponent<ui::InputField>();
    }
    // Leaves out panels waiting for destruction, so a text that has just been closed no longer
    // counts as open.
    std::vector<TermsPanel*> OpenTerms() {
        std::vector<TermsPanel*> live;
        for (auto* panel : engine::FindObjectsOfType<TermsPanel>())
            if (!panel->gameObject().isDestroyPending()) live.push_back(panel);
        return live;
    }
};

// The code is either a fixed ten digits or empty, so these cases vary its presence and not its
// length.
struct InputCase {
    int passLength;
    bool withCode;
    bool completed;
};

class CodePasswordTest : public TakeoverPanelsTest, public ::testing::WithParamInterface<InputCase> {};

// The take-over input panel and the device-change popup share one rule.
TEST_P(CodePasswordTest, ACodeAndAPasswordOfEightToThirtyTwoComplete) {
    const InputCase& input = GetParam();
    const std::string code = input.withCode ? "1234567890" : "";
    const std::string pass(input.passLength, 'p');

    auto& takeover = Make<TakeoverInputPanel>("UI/Title/TakeoverInputPanel");
    EXPECT_FALSE(takeover.YesButton().interactable()) << "yes starts not interactable";
    takeover.CodeInput().SetText(code);
    // The code is entered first and the password last, so the state read below has to reflect both
    // fields together.
    takeover.PassInput().SetText(pass);
    EXPECT_EQ(takeover.isCodePasswordCompleted(), input.completed);
    EXPECT_EQ(takeover.YesButton().interactable(), input.completed);

    auto& device = Make<DeviceChangePanel>(Menu::DeviceChangePanelPath);
    // The popup gets one frame before its first state is read and its fields are filled.
    RunFrames(1);
    EXPECT_TRUE(Shown(device, "EmptyButton")) << "empty inputs offer the empty button";
    EXPECT_FALSE(Shown(device, "EnterButton"));
    Field(device, "InputCode").SetText(code);
    Field(device, "InputPass").SetText(pass);
    EXPECT_EQ(device.isCodePasswordCompleted(), input.completed);
    // Three views of the same rule must agree: the method, the property and the choice of button.
    EXPECT_EQ(device.IsEnableEnter.Value(), input.completed);
    EXPECT_EQ(Shown(device, "EnterButton"), input.completed);
    // Exactly one of the two buttons is showing at a time, the enter button when the input is
    // complete and the empty button otherwise.
    EXPECT_EQ(Shown(device, "EmptyButton"), !input.completed);
}

// The four password lengths around the bounds are each tried with and without a code. Eight
// characters complete with a code but not without one, so neither input is enough alone.
INSTANTIATE_TEST_SUITE_P(Lengths, CodePasswordTest,
                         ::testing::Values(InputCase{7, true, false}, InputCase{8, true, true},
                                           InputCase{32, true, true}, InputCase{33, true, false},
                                           InputCase{7, false, false}, InputCase{8, false, false},
                                           InputCase{32, false, false}, InputCase{33, false, false}),
                         [](const auto& info) {
                             // The length and the presence of the code together make the name
                             // unique, for example "8WithCode".
                             return std::to_string(info.param.passLength) +
                                    (info.param.withCode ? "WithCode" : "WithoutCode");
                         });

TEST_F(TakeoverPanelsTest, TheEmptyButtonBlinksTheAttentionFourTimesAPointOneSecondApart) {
    auto& device = Make<DeviceChangePanel>(Menu::DeviceChangePanelPath);
    RunFrames(1);
    auto& attention = *device.transform().Find("Attention")->GetComponent<ui::RichText>();
    // The label must start switched on: four switches then run off, on, off, on and bring it back
    // to its first state.
    ASSERT_TRUE(attention.enabled());
    device.transform().Find("EmptyButton")->GetComponent<ui::Button>()->onClick().Invoke();
    // The frames at which the label switched, over 1 s.
    std::vector<int> switches;
    bool last = attention.enabled();
    // Watches 60 frames, one second, although the blinking should end after about 24. The
    // remaining frames would reveal a fifth switch.
    for (int frame = 1; frame <= 60; ++frame) {
        RunFrames(1);
        if (attention.enabled() != last) switches.push_back(frame);
        last = attention.enabled();
    }
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_GE(switches[0], 6) << "the first 0.1 s after the press";
    // A tenth of a second is 6 frames at 60 a second; one more is allowed for the frame in which
    // the time is noticed. The gaps between later switches have the same leeway of one frame.
    EXPECT_LE(switches[0], 7);
    for (std::size_t i = 1; i < switches.size(); ++i) EXPECT_NEAR(switches[i] - switches[i - 1], 6, 1);
    EXPECT_TRUE(attention.enabled()) << "as it began";
    EXPECT_FALSE(device.gameObject().isDestroyPending()) << "the empty button leaves the popup open";
}

TEST_F(TakeoverPanelsTest, TheCompletionPanelShowsWhatTheOwnerSetsAndSkipsWhatIsMissing) {
    auto& done = Make<TakeoverCompPanel>(Menu::TakeoverCompPanelPath);
    auto& code = *done.transform().Find("Code")->GetComponent<ui::RichText>();
    auto& pass = *done.transform().Find("Pass")->GetComponent<ui::RichText>();
    done.CodeProperty.SetValueAndForceNotify(std::string("1234567890"));
    // A missing password is passed as an empty optional, and its label must then stay empty while
    // the code is shown.
    done.PassProperty.SetValueAndForceNotify(std::nullopt);
    EXPECT_EQ(code.text(), "1234567890");
    EXPECT_EQ(pass.text(), "");
    done.transform().Find("NoButton")->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_FALSE(done.gameObject().activeSelf()) << "hidden";
    EXPECT_FALSE(done.gameObject().isDestroyPending()) << "not destroyed";
}

// The button is both the child's name in the list and the suffix of the generated test. The file
// name is the end of the sample text that the opened panel must show.
struct ListCase {
    const char* button;
    TermType term;
    const char* fileName;
};

class TermsListTest : public TakeoverPanelsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(TermsListTest, EachButtonOpensItsTextReadOnlyOverTheList) {
    auto& list = Make<TermsListPanel>(Menu::TermsListPanelPath);
    RunFrames(1);
    list.transform().Find(GetParam().button)->GetComponent<ui::Button>()->onClick().Invoke();
    // The new panel is searched for a frame after the press. The count is asserted before the
    // first element is used, so a list without a result cannot be indexed.
    RunFrames(1);
    auto open = OpenTerms();
    ASSERT_EQ(open.size(), 1u);
    TermsPanel& text = *open[0];
    EXPECT_EQ(text.ValueProperty.Value(), GetParam().term);
    // The same panel type has an enter button, but a text opened from the list is for reading, so
    // entering must be disabled and that button hidden.
    EXPECT_FALSE(text.IsEnableEnter.Value());
    EXPECT_FALSE(Shown(text, "EnterButton")) << "only its close button";
    EXPECT_EQ(text.transform().Find("Message")->GetComponent<ui::RichText>()->text(),
              std::string("Sample text: ") + GetParam().fileName);
    text.transform().Find("CloseButton")->GetComponent<ui::Button>()->onClick().Invoke();
    // A few frames let the close finish. The list beneath must not be closed along with the text.
    RunFrames(5);
    EXPECT_TRUE(OpenTerms().empty());
    EXPECT_FALSE(list.gameObject().isDestroyPending()) << "the list stays open beneath";
}

INSTANTIATE_TEST_SUITE_P(Buttons, TermsListTest,
                         ::testing::Values(ListCase{"ContentsButton", TermType::Contents, "content"},
                                           ListCase{"PrivacyPolicyButton", TermType::PrivacyPolicy, "privacy"},
                                           ListCase{"TokusyouButton", TermType::Tokusyou, "tokusyou"},
                                           ListCase{"ShikinButton", TermType::Shikin, "shikin"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace Content::Shell
