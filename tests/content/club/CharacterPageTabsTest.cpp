/*
 * Drives the character page with hand-written master and player rows and checks what each tab
 * lists, what it locks and what its buttons hand over to the story. A test writes the player's
 * rows first, arrives on the page, turns a tab on and reads the row objects under that tab's
 * holder. Cases that share a test go back to Home in between, so the next arrival builds the page
 * again from the new rows. The last two tests need no scene: one matches the sample master's paid
 * episodes against the chapter files, the other checks how captions are cut.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "content/club/Characters.h"
#include "content/club/Club.h"
#include "game/club/characters/CharacterContentsPanel.h"
#include "game/club/characters/CharacterProfileRow.h"
#include "game/club/characters/CharacterScenarioRow.h"
#include "game/club/characters/CharacterStillRow.h"
#include "game/club/characters/StillVoiceRelease.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/data/users/UserTalkData.h"
#include "game/story/replay/PlayStoryScene.h"
#include "platform/assets/CatalogSettings.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;
using Selvora::Scripts::Settings::PrefKey;

// The character page's four tabs on a master of its own: character 1 with ten levels in chapter 1,
// a still-voice setting of each category (11 to 15, category = id - 10), and profile entries.
class CharacterPageTabsTest : public Content::Shell::ChromeFixture {
protected:
    // The story scene is a bare object here, so a press on a story button can finish its move
    // without a scenario being played.
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterCharacters(engine);
        engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_PlayStory), [](engine::Scene) {
            engine::GameObject::Create("PlayStoryStub");
        });
    }
    // The master is in place before the first move, and Home is the scene that the first page
    // arrival leaves.
    void SetUp() override {
        ChromeFixture::SetUp();
        Master(5);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // Replaces the whole master. In chapter 1 a level's ID equals its episode number, so a played
    // list such as "1,2,3,4,6" can be read directly as episodes.
    void Master(int profiles) {
        std::vector<std::string> levels, settings, entries;
        for (int id = 1; id <= 10; ++id)
            levels.push_back(R"({"ID":)" + std::to_string(id) + R"(,"Chapter":1,"Episode":)" + std::to_string(id) + "}");
        // Chapter 2 has no row in Chapters, so this level can release a still without adding a
        // second row to the scenario tab or an eleventh level to chapter 1.
        levels.push_back(R"({"ID":101,"Chapter":2,"Episode":1})");
        // Setting 11 waits for level 101. Setting 12 holds 7, the ID of the paid episode below:
        // the fully released case opens it although level 7 is not played. Settings 13 to 15 hold
        // 0 and depend on the player's own still-voice rows.
        for (int category = 1; category <= 5; ++category)
            settings.push_back(R"({"ID":)" + std::to_string(10 + category) + R"(,"CategoryID":)" + std::to_string(category) +
                               R"(,"CharacterID":1,"ScenarioLevelID":)" + (category == 1 ? "101" : category == 2 ? "7" : "0") +
                               R"(,"StillFileName":"s","VoiceFileName":"v","VoiceContents":"caption"})");
        // Titles and values carry the talk's number, T1 with V1 and so on, so a masked value can
        // be told from a misplaced one. With 0 profiles the table stays empty.
        for (int i = 1; i <= profiles; ++i)
            entries.push_back(R"({"CharacterID":1,"TalkID":)" + std::to_string(i) + R"(,"Title":"T)" + std::to_string(i) +
                              R"(","Contents":"V)" + std::to_string(i) + R"("})");
        SetMaster({{"Characters", {R"({"ID":1,"Name":"Aoi","Spell":"Aoi"})"}},
                   {"Chapters", {R"({"ID":1,"CharacterID":1,"Chapter":1,"Title":"First"})"}},
                   {"ScenarioLevels", levels},
                   {"BillingEpisodes", {R"({"ID":7,"CharacterID":1,"Title":"Extra","ScenarioLabel":"Aoi_Billing07"})"}},
                   {"StillVoiceSettings", settings},
                   {"CharacterProfiles", entries}});
    }
    // The player holds character 1 with those levels played (none: not held), and the rest of
    // its prizes when `prizes`.
    void Player(std::optional<std::string> played, bool prizes, std::optional<std::string> talks = std::nullopt) {
        // No value gives an empty collection, which means the character is not held. That differs
        // from an empty string, which would be a held character with nothing played.
        User().SetUserCharacterData(Collection<Db::Users::UserCharacterData>(
            played ? std::vector<std::string>{R"({"CharacterID":1,"PlayScenarioList":")" + *played + R"("})"}
                   : std::vector<std::string>{}));
        // Paid episode 7 is the one setting 12 points at.
        User().SetUserBillingEpisodeData(Collection<Db::Users::UserBillingEpisodeData>(
            prizes ? std::vector<std::string>{R"({"ID":1,"BillingEpisodeID":7})"} : std::vector<std::string>{}));
        // Settings 11 and 12 are left out because a played level and a paid episode release them.
        // The other three need a held row, whose own ID here equals the setting's ID.
        std::vector<std::string> held;
        if (prizes)
            for (int id : {13, 14, 15}) held.push_back(R"({"ID":)" + std::to_string(id) + R"(,"StillVoiceSettingID":)" + std::to_string(id) + "}");
        User().SetUserStillVoiceData(Collection<Db::Users::UserStillVoiceData>(held));
        // Without talks there is no record at all for the character, which the profile test uses
        // as a case of its own.
        User().SetUserTalkData(Collection<Db::Users::UserTalkData>(
            talks ? std::vector<std::string>{R"({"CharacterID":1,"TalkIds":")" + *talks + R"("})"} : std::vector<std::string>{}));
    }
    engine::GameObject& Page() {
        // Taken before the move is requested, because the loop below waits for the count to differ
        // from it.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Character),
                                                      lang::Object::Make(std::string("1")),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        // The move takes several frames. The bound keeps a move that does not arrive from hanging
        // the test run.
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        RunFrames(2);
        return *engine::GameObject::Find("CharacterScene");
    }
    // Turns that tab on; its rows start once shown.
    void Tab(engine::GameObject& page, const char* tab) {
        // The toggle is set through its component, so the tab reports the change as it would for a
        // player, and the list is rebuilt in response.
        page.transform().Find(std::string("Contents/Tabs/") + tab)->GetComponent<ui::Toggle>()->SetIsOn(true);
        RunFrames(2);
    }
    // A rebuilt list can still have its old rows as children while they wait to be destroyed.
    // Skipping those keeps counts and order to the rows now in use.
    static std::vector<engine::GameObject*> Rows(engine::GameObject& page, const char* holder) {
        std::vector<engine::GameObject*> rows;
        auto& parent = *page.transform().Find(std::string("Contents/") + holder);
        for (int i = 0; i < parent.childCount(); ++i)
            if (!parent.GetChild(i).gameObject().isDestroyPending()) rows.push_back(&parent.GetChild(i).gameObject());
        return rows;
    }
    // Each row of a still or voice holder as "<setting id><o or x>" (open or locked).
    template <class Row>
    static std::string Listed(engine::GameObject& page, const char* holder, const char* open) {
        // Each entry ends in a space, so two open rows read "11o 12o " and the expected strings
        // must end in one too.
        std::string seen;
        for (auto* object : Rows(page, holder)) {
            auto* row = object->GetComponent<Row>();
            // The path in open names the child that is active on a released row, "Still" for
            // stills and "Voice" for voices.
            seen += std::to_string(row->StillVoiceSettingProperty.Value()->StillVoice->ID()) +
                    (object->transform().Find(open)->gameObject().activeSelf() ? "o " : "x ");
        }
        return seen;
    }
    static std::string Text(engine::GameObject& row, const char* path) {
        return row.transform().Find(path)->GetComponent<ui::RichText>()->text();
    }
};

// In the second case level 1 is played but setting 11 needs 101, so it stays locked. In the third,
// 101 opens 11, the paid episode opens 12, and the held rows add 13, 14 and 15, of which 15 is
// left out of the stills and 14 is locked among the voices.
TEST_F(CharacterPageTabsTest, StillsAndVoicesAreListedAndOpenedByTheirCategory) {
    const struct {
        const char* name;
        std::optional<std::string> played;
        bool prizes;
        const char* stills;
        const char* voices;
    } cases[] = {
        // Story entries always show, locked until released; the rest only once held; a voice
        // (5) is never a still, a still (4) is listed as a voice but stays locked.
        {"nothing held", std::nullopt, false, "11x ", "11x "},
        {"held, its level unplayed", "1", false, "11x ", "11x "},
        {"everything released", "101", true, "11o 12o 13o 14o ", "11o 12o 13o 14x 15o "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the arrival, since the page builds its lists from the player's rows.
        Player(c.played, c.prizes);
        auto& page = Page();
        Tab(page, "StillTab");
        EXPECT_EQ(Listed<Ui::CharacterStillRow>(page, "Still", "Still"), c.stills);
        Tab(page, "VoiceTab");
        EXPECT_EQ(Listed<Ui::CharacterVoiceRow>(page, "Voice", "Voice"), c.voices);
        // Leaves the page so that the next case arrives on a fresh one instead of reading this
        // one's rows.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
}

// Played levels count only as an unbroken run from episode 1. "1,2,3,4,6" stops at the missing 5
// and gives 4, so Last stays locked; "2,3" lacks 1 and gives 0, which locks both buttons.
TEST_F(CharacterPageTabsTest, AChaptersButtonsFollowTheLevelsPlayedWithoutAGap) {
    const struct {
        const char* name;
        std::optional<std::string> played;
        // Expected state of the All button, the Last button and the Clear mark. Each lock is
        // expected to show exactly when its button cannot be pressed.
        bool first, last, clear;
        int stored;  // by "All"
    } cases[] = {
        {"four played, then a gap", "1,2,3,4,6", true, false, false, 4},
        {"all played", "1,2,3,4,5,6,7,8,9,10", true, true, true, 10},
        {"the first unplayed", "2,3", false, false, false, 0},
        {"not held", std::nullopt, false, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.played, false);
        auto& page = Page();
        Tab(page, "ScenarioTab");
        auto rows = Rows(page, "Scenario");
        // Level 101's chapter adds no row, as only chapters with a row in the master are listed.
        ASSERT_EQ(rows.size(), 1u);
        auto& row = *rows[0];
        const auto button = [&](const char* path) { return row.transform().Find(path)->GetComponent<ui::Button>(); };
        const auto shown = [&](const char* path) { return row.transform().Find(path)->gameObject().activeSelf(); };
        EXPECT_EQ(button("AllButton")->interactable(), c.first);
        EXPECT_EQ(shown("AllLock"), !c.first);
        EXPECT_EQ(button("LastButton")->interactable(), c.last);
        EXPECT_EQ(shown("LastLock"), !c.last);
        EXPECT_EQ(shown("Clear"), c.clear);
        // Each button writes its hand-off at once; the move to the story follows.
        if (c.last) {
            // No frame runs between this press and the one on All, so the page is still there for
            // the second press, which then overwrites the play type "Last" with "All".
            button("LastButton")->onClick().Invoke();
            EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::SelectPlayType), "Last");
            EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::SelectPlayEpisode), 10);
        }
        if (c.first) {
            button("AllButton")->onClick().Invoke();
            EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::SelectPlayType), "All");
            // All stores the end of the unbroken run, not the highest level played: 4 for
            // "1,2,3,4,6".
            EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::SelectPlayEpisode), c.stored);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::SelectPlayChapter), 1);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::SelectCharacterProf), 1);
            // The row and the lambdas that refer to it are not used from here on, because the move
            // unloads the page they belong to.
            for (int i = 0; i < 300 && !SceneInfo::IsEqualScene(S::Selvora_Scenes_PlayStory, GetEngine().Scenes().GetActiveScene()); ++i)
                RunFrames(1);
            EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_PlayStory, GetEngine().Scenes().GetActiveScene()));
            RunFrames(5);
        }
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
}

// A released talk shows its value, an unreleased one keeps its title and masks the value. Five
// entries are split three and two. With no entries, both lists are filled with fully masked rows,
// three and seven, even though talk 1 is released.
TEST_F(CharacterPageTabsTest, TheProfileMasksWhatTheTalksHaveNotReleased) {
    const struct {
        const char* name;
        int entries;
        std::optional<std::string> talks;
        std::vector<std::string> first, second;  // "title | value"
    } cases[] = {
        {"five entries, two talks released", 5, "1,4", {"T1 | V1", "T2 | ?????????", "T3 | ?????????"}, {"T4 | V4", "T5 | ?????????"}},
        {"no talk record", 5, std::nullopt, {"T1 | ?????????", "T2 | ?????????", "T3 | ?????????"},
         {"T4 | ?????????", "T5 | ?????????"}},
        {"no entries", 0, "1", std::vector<std::string>(3, "?????????" " | " "?????????"),
         std::vector<std::string>(7, "?????????" " | " "?????????")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of entries differs between cases, so the master is replaced each time, before
        // the page reads it.
        Master(c.entries);
        Player("1", false, c.talks);
        auto& page = Page();
        const auto entries = [&](const char* holder) {
            std::vector<std::string> seen;
            for (auto* row : Rows(page, holder)) seen.push_back(Text(*row, "Title") + " | " + Text(*row, "Value"));
            return seen;
        };
        EXPECT_EQ(entries("Profile/First"), c.first);
        EXPECT_EQ(entries("Profile/Second"), c.second);
        EXPECT_FALSE(page.transform().Find("Contents/Profile/Lock")->gameObject().activeSelf()) << "held";
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // The last case left a master without profile entries, and the page was unlocked with it. The
    // lock seen here therefore comes from the character not being held, not from the empty
    // profile.
    Player(std::nullopt, false);
    EXPECT_TRUE(Page().transform().Find("Contents/Profile/Lock")->gameObject().activeSelf()) << "not held";
}

// Turning one tab on turns the other off, and both changes are reported, so one toggle must
// rebuild two lists. The old row pointers are kept only to be compared with the new ones and are
// not followed after the rebuild.
TEST_F(CharacterPageTabsTest, EachTabReportRebuildsThatTabsList) {
    Player("101", true);
    auto& page = Page();
    // The list is already filled on arrival, while its tab is still hidden.
    auto* still = Rows(page, "Still").front();
    auto* profile = Rows(page, "Profile/First").front();
    EXPECT_TRUE(page.transform().Find("Contents/Profile")->gameObject().activeSelf()) << "the first tab is on";
    EXPECT_FALSE(page.transform().Find("Contents/Still")->gameObject().activeSelf());
    page.transform().Find("Contents/Tabs/StillTab")->GetComponent<ui::Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_TRUE(page.transform().Find("Contents/Still")->gameObject().activeSelf());
    EXPECT_FALSE(page.transform().Find("Contents/Profile")->gameObject().activeSelf());
    EXPECT_NE(Rows(page, "Still").front(), still) << "rebuilt as it turned on";
    EXPECT_NE(Rows(page, "Profile/First").front(), profile) << "and the profile as it turned off";
}

// Every paid episode of the sample master can be replayed from a character page.
TEST(SampleChaptersTest, EveryPaidEpisodeLabelHasItsScene) {
    std::ifstream masterFile(QX_SAMPLE_MASTER_JSON);
    const auto master = boost::json::parse(std::string(std::istreambuf_iterator<char>(masterFile), {}));
    const auto& episodes = master.at("BillingEpisodes").as_array();
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(episodes.empty());
    for (const auto& episode : episodes) {
        const std::string label(episode.at("ScenarioLabel").as_string());
        SCOPED_TRACE(label);
        // The file is named by the part of the label before its first underscore: "Aoi_Billing01"
        // is looked for in Aoi.chapter.
        std::ifstream chapter(assets::CatalogSettings::DefaultContentRoot() / "catalog/local/scenario" /
                              (label.substr(0, label.find('_')) + ".chapter"));
        ASSERT_TRUE(chapter.good());
        bool found = false;
        // The whole line must equal the label with its leading asterisk, so a longer label that
        // merely starts the same does not count. Reading stops at the first match.
        for (std::string line; !found && std::getline(chapter, line);) found = line == "*" + label;
        EXPECT_TRUE(found);
    }
}

TEST(StillVoiceCaptionTest, ALongCaptionIsCut) {
    // Twenty characters, the longest caption left whole. The limit counts characters, not bytes:
    // in UTF-8 these take 60.
    EXPECT_EQ(Ui::StillVoiceRelease::Caption("あいうえおかきくけこさしすせそたちつてと"), "あいうえおかきくけこさしすせそたちつてと");
    // One more makes 21. The first 17 are kept and three dots added, which brings the result back
    // to 20.
    EXPECT_EQ(Ui::StillVoiceRelease::Caption("あいうえおかきくけこさしすせそたちつてとな"), "あいうえおかきくけこさしすせそたち...");
    EXPECT_EQ(Ui::StillVoiceRelease::Caption(""), "");
}

}  // namespace
}  // namespace Content::Club
