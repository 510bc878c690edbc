/*
 * Checks the panel that shows the legal texts, opened from its prefab on the home scene. Setting
 * the panel's value property selects the term, which decides the title key and the text that is
 * loaded. A parameterised test covers the mapping of each listed term, and the others cover an
 * absent text, a value outside the table and the events sent when the player presses enter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/shell/title/Title.h"
#include "game/shell/terms/TermsPanel.h"
#include "game/kit/text/LocalizeText.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Ui::LocalizeText;
using Selvora::Scripts::Ui::TermsPanel;
using TermType = TermsPanel::TermType;

class TermsPanelTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // The forced notification makes the panel fill itself even if the property already holds the
    // requested term; a plain set could pass unnoticed then. One frame runs before anything is
    // read.
    TermsPanel& Open(TermType term) {
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(Title::TermsPanelPath), nullptr);
        auto& panel = *object.GetComponent<TermsPanel>();
        panel.ValueProperty.SetValueAndForceNotify(term);
        RunFrames(1);
        return panel;
    }
    // Gives the localisation key and not the translated title, so the expectation does not depend
    // on the language.
    static std::string TitleKey(TermsPanel& panel) {
        return panel.transform().Find("Title")->GetComponent<LocalizeText>()->LocalizeKey();
    }
    static std::string Message(TermsPanel& panel) {
        return panel.transform().Find("Message")->GetComponent<ui::RichText>()->text();
    }
};

// FileName serves twice, as the argument of LoadText and as the end of the expected text:
// "privacy" must give "Sample text: privacy".
struct TermCase {
    TermType Term;
    const char* TitleKey;
    const char* FileName;
};

class TermsTableTest : public TermsPanelTest, public ::testing::WithParamInterface<TermCase> {};

TEST_P(TermsTableTest, EachTermShowsItsTitleKeyAndItsText) {
    const TermCase& term = GetParam();
    auto& panel = Open(term.Term);
    EXPECT_EQ(TitleKey(panel), term.TitleKey);
    EXPECT_EQ(Message(panel), std::string("Sample text: ") + term.FileName);
    EXPECT_EQ(TermsPanel::LoadText(term.FileName), std::string("Sample text: ") + term.FileName);
}

// The keys cannot be derived from the enumerators: ExchangePrecaution uses "Terms_Precautions".
INSTANTIATE_TEST_SUITE_P(Terms, TermsTableTest,
                         ::testing::Values(TermCase{TermType::Contents, "Terms_Contents", "content"},
                                           TermCase{TermType::PrivacyPolicy, "Terms_PrivacyPolicy", "privacy"},
                                           TermCase{TermType::Shikin, "Terms_Shikin", "shikin"},
                                           TermCase{TermType::Tokusyou, "Terms_Tokusyou", "tokusyou"},
                                           TermCase{TermType::ExchangePrecaution, "Terms_Precautions",
                                                    "exchange_precaution"}));

// The two failures are told apart: an absent text is an ordinary result, nullopt, while an
// undefined enumerator throws.
TEST_F(TermsPanelTest, AMissingTextLeavesTheMessageEmptyAndAValueOutsideTheTableIsRefused) {
    EXPECT_EQ(TermsPanel::LoadText("absent"), std::nullopt);
    EXPECT_THROW(TermsPanel::TermOf(static_cast<TermType>(5)), lang::ArgumentOutOfRangeException);
}

TEST_F(TermsPanelTest, EnterGivesTheValueAndClosesThePanel) {
    auto& panel = Open(TermType::PrivacyPolicy);
    int entered = 0;
    auto subscription = panel.OnEnterAsObservable().Subscribe([&](const TermType& term) {
        EXPECT_EQ(term, TermType::PrivacyPolicy);
        ++entered;
    });
    int dismissed = 0;
    auto dismiss = panel.OnDismissAsObservable().Subscribe([&](const rx::Unit&) { ++dismissed; });
    // No frame runs between the click and the checks, so both events have to arrive within Invoke,
    // once each.
    panel.transform().Find("EnterButton")->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace Content::Shell
