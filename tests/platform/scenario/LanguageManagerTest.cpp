/*
 * Checks how text keys become display texts: first in the current language, then in the table's
 * default language, and finally as the key itself. A table is JSON that lists its languages and
 * the texts under each key; loading it also picks the current language from the device's. The
 * manager is reached through `Current()` and belongs to the running engine, so a restart brings a
 * fresh one. Most tests load a table by hand, while the last two let the manager find it on first
 * use.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Catalog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/LogType.h"
#include "platform/engine/resources/Resources.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/support/EngineHarness.h"

namespace scenario {
namespace {

// The first language listed is the default. `GameTitle` has no English text on purpose, to make
// the fallback visible.
constexpr const char* Table = R"({
    "Languages": ["Japanese", "English"],
    "Texts": {
        "Ok": {"Japanese": "決定", "English": "OK"},
        "GameTitle": {"Japanese": "タイトル"}
    }})";

class LanguageManagerTest : public qx::testing::EngineTest {};

TEST_F(LanguageManagerTest, TextsOfTheCurrentLanguageWithTheDefaultBehind) {
    LanguageManager& manager = LanguageManager::Current();
    ASSERT_TRUE(manager.LoadTable(Table));
    // The headless device speaks Japanese, the table's default.
    EXPECT_EQ(manager.CurrentLanguage(), "Japanese");
    EXPECT_EQ(manager.LocalizeText("Ok"), "決定");

    ASSERT_TRUE(manager.SetCurrentLanguage("English"));
    EXPECT_EQ(manager.LocalizeText("Ok"), "OK");
    EXPECT_EQ(manager.LocalizeText("GameTitle"), "タイトル");  // no English text: the default's

    // A language the table does not list is refused, and the previous choice stays.
    EXPECT_FALSE(manager.SetCurrentLanguage("French"));
    EXPECT_EQ(manager.CurrentLanguage(), "English");
}

TEST_F(LanguageManagerTest, TheDeviceLanguageIsChosenWhenTheTableHasIt) {
    GetEngine().App().SetSystemLanguage("English");
    LanguageManager& manager = LanguageManager::Current();
    ASSERT_TRUE(manager.LoadTable(Table));
    EXPECT_EQ(manager.LocalizeText("Ok"), "OK");

    // The device language is looked at when a table loads, hence the second load. The table has no
    // German, so the default is taken instead of the English chosen before.
    GetEngine().App().SetSystemLanguage("German");
    ASSERT_TRUE(manager.LoadTable(Table));
    EXPECT_EQ(manager.CurrentLanguage(), "Japanese");
}

TEST_F(LanguageManagerTest, AKeyWithoutTextAnswersItselfLoggedOnce) {
    LanguageManager& manager = LanguageManager::Current();
    ASSERT_TRUE(manager.LoadTable(Table));
    EXPECT_EQ(manager.LocalizeText("Message_Unknown"), "Message_Unknown");
    EXPECT_EQ(manager.LocalizeText("Message_Unknown"), "Message_Unknown");
    // Comparing the whole list checks the count too: two lookups of the same key leave one
    // warning.
    EXPECT_EQ(LogTexts(engine::LogType::Warning),
              std::vector<std::string>{"LanguageManager: no text for the key 'Message_Unknown'"});
}

TEST_F(LanguageManagerTest, ATextThatIsNoTableLeavesItEmpty) {
    LanguageManager& manager = LanguageManager::Current();
    ASSERT_TRUE(manager.LoadTable(Table));
    // In turn: no JSON, a root that is not an object, an empty language list, no texts, and a
    // language that is not a string.
    const char* broken[] = {"not json", "[]", R"({"Languages":[],"Texts":{}})",
                            R"({"Languages":["Japanese"]})", R"({"Languages":[1],"Texts":{"Ok":{"1":"x"}}})"};
    for (const char* text : broken) {
        EXPECT_FALSE(manager.LoadTable(text)) << text;
        // The key comes back instead of 決定, so a failed load does not leave the earlier table in
        // use.
        EXPECT_EQ(manager.LocalizeText("Ok"), "Ok") << text;
    }
}

TEST_F(LanguageManagerTest, ReadsTheContentTableOnFirstUseOncePerEngine) {
    // The text is registered before the first `Current()`, as nothing here calls `LoadTable`.
    GetEngine().Resources().RegisterText(std::string(LanguageManager::TablePath), Table);
    EXPECT_EQ(LanguageManager::Current().LocalizeText("Ok"), "決定");
    EXPECT_EQ(&LanguageManager::Current(), &LanguageManager::Current());

    // A new engine has a manager of its own, which has read no table yet.
    Restart();
    EXPECT_EQ(LanguageManager::Current().LocalizeText("Ok"), "Ok");
}

TEST_F(LanguageManagerTest, TheContentsTableThroughTheCatalogue) {
    // The catalogue must exist before the manager is first used, since that is when the table is
    // read.
    assets::Catalog catalog;  // the repo's content
    LanguageManager& manager = LanguageManager::Current();
    EXPECT_EQ(manager.Languages(), (std::vector<std::string>{"Japanese", "English"}));
    for (const char* key : {"GameTitle", "ErrorTitle", "Ok", "Message_SystemError", "ClubStoryTitle",
                            "Message_AdWatch_Success", "Message_AdWatch_Cancel", "Message_AdWatch_Error",
                            "pelwin", "dorimo", "sorane_mito", "kuwabe_lina", "tebisa_rumo"}) {
        // A key without text answers itself, so a different answer shows that the content has one.
        EXPECT_NE(manager.LocalizeText(key), key);
    }
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace scenario
