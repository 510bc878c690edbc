/*
 * Checks that a text key is looked up in the language table, its numbered placeholders are filled
 * and the result is returned or set on a label. The fixture loads one small table before each
 * test, with sound lines as well as faulty ones. Faulty content must still produce a text, and
 * each such formatting leaves one warning in the log.
 */
#include "game/kit/text/TextLabelExtends.h"

#include <gtest/gtest.h>

#include "platform/engine/log/LogEntry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Settings {
namespace {

class TextLabelExtendsTest : public qx::testing::EngineTest {
protected:
    // The base set-up runs first. If the table does not load, the assertion stops here and the
    // test body is not run.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(scenario::LanguageManager::Current().LoadTable(R"({"Languages":["Japanese"],"Texts":{
            "Buy":{"Japanese":"購入"},
            "Level":{"Japanese":"Lv.{0}"},
            "TwoValuePer":{"Japanese":"{0}/{1}"},
            "Swapped":{"Japanese":"{1}-{0}-{1}"},
            "AsksForThree":{"Japanese":"{0}:{1}:{2}"},
            "Broken":{"Japanese":"{x} {0"}}})"));
    }
};

TEST_F(TextLabelExtendsTest, LabelsTakeTheLocalisedTextsFilled) {
    EXPECT_EQ(TextLabelExtends::ReturnTextKey("Buy"), "購入");
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormat("Level", "12"), "Lv.12");
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormatSecond("TwoValuePer", "3", "8"), "3/8");
    // Placeholders go by number, not by position, and may repeat: with a as 0 and b as 1,
    // "{1}-{0}-{1}" becomes "b-a-b".
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormatSecond("Swapped", "a", "b"), "b-a-b");
    // Extra arguments are ignored.
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormatSecond("Level", "12", "unused"), "Lv.12");

    // Both kinds of label are tried, since SetTextKey accepts either.
    auto& rich = *engine::GameObject::Create("Rich").AddComponent<ui::RichText>();
    auto& plain = *engine::GameObject::Create("Plain").AddComponent<ui::Text>();
    TextLabelExtends::SetTextKey(rich, "Buy");
    TextLabelExtends::SetTextKey(plain, "Buy");
    EXPECT_EQ(rich.text(), "購入");
    EXPECT_EQ(plain.text(), "購入");
    TextLabelExtends::SetTextKeyFormat(rich, "Level", "5");
    EXPECT_EQ(rich.text(), "Lv.5");
    TextLabelExtends::SetTextKeyFormatSecond(rich, "TwoValuePer", "1", "2");
    EXPECT_EQ(rich.text(), "1/2");
    // This also covers the unused argument above: an extra one is no cause for a warning.
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
}

TEST_F(TextLabelExtendsTest, ABadLineOfContentStillShowsAndIsLoggedOnce) {
    auto& rich = *engine::GameObject::Create("Label").AddComponent<ui::RichText>();
    TextLabelExtends::SetTextKeyFormatSecond(rich, "AsksForThree", "a", "b");
    // The third placeholder has no argument and is replaced by nothing, while its separator stays.
    EXPECT_EQ(rich.text(), "a:b:");
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormat("TwoValuePer", "secret-value"), "secret-value/");
    // Neither piece is a valid placeholder, "{x}" for want of a number and "{0" for want of a
    // closing brace, so both stay as written and count as the 2 malformed ones below.
    EXPECT_EQ(TextLabelExtends::ReturnTextKeyFormat("Broken", "a"), "{x} {0");

    const auto warnings = LogTexts(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);  // one per formatting, however many placeholders it missed
    EXPECT_NE(warnings[0].find("'AsksForThree' has 1 placeholder(s) without an argument and 0 malformed"),
              std::string::npos);
    EXPECT_NE(warnings[1].find("'TwoValuePer'"), std::string::npos);
    EXPECT_NE(warnings[2].find("'Broken' has 0 placeholder(s) without an argument and 2 malformed"),
              std::string::npos);
    // The warning names the key and the counts but never the argument's text, which may be a
    // player's data.
    for (const auto& line : warnings) EXPECT_EQ(line.find("secret-value"), std::string::npos);
}

}  // namespace
}  // namespace Selvora::Scripts::Settings
