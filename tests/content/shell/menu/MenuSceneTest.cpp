/*
 * Drives the menu scene through its widgets and checks what reaches the player, the settings file,
 * the scenario engine and the server. Most tests enter the menu, press buttons by name and run
 * some frames so that panels, requests and scene changes can follow. Server replies are queued on
 * server_ before the press that sends the request, and its list of posts shows what was really
 * sent. Sound tests compare the game's own player with the separate sound manager of the scenario
 * engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/presentation/sound/config/SaveData.h"
#include "game/shell/menu/MenuScene.h"
#include "game/shell/scene/ItemScene.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "game/shell/terms/TermsListPanel.h"
#include "platform/engine/Time.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/Objects.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/shell/menu/MenuFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Scene::MenuScene;
using Selvora::Scripts::Ui::TakeoverCompPanel;
using Selvora::Scripts::Ui::TakeoverPanel;

// The menu over a scripted server.
class MenuSceneTest : public MenuFixture {
protected:
    std::filesystem::path SettingsFile() const {
        return Sound().SoundSetting().SettingData().FilePath;
    }
    // Reads the file again at each call, so the checks see what was written to disk and not the
    // settings held in memory.
    std::unique_ptr<Dravo::Audio::Config::SaveData> Saved() const {
        std::ifstream in(SettingsFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return Dravo::Audio::Config::SaveData::FromJson(text.str());
    }
    // The panel is looked up after one frame, once the press has had time to open it. The returned
    // reference is good for as long as the panel exists.
    TakeoverPanel& OpenTakeover() {
        Click("BackupButton");
        RunFrames(1);
        auto* panel = Live<TakeoverPanel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // Constructed with the fixture, and so before SetUp runs, as the base fixture requires.
    qx::testing::ScriptedServer server_;
};

// Shared by the name and password tests. The name becomes the suffix of the generated test, so it
// must hold letters, digits or underscores and be unique in its list.
struct LengthCase {
    const char* name;
    int length;
    bool enabled;
};

class MenuNameTest : public MenuSceneTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MenuNameTest, TheNameButtonTakesOneToEightCharacters) {
    EnterMenu();
    auto& field = Widget<ui::InputField>("InputName");
    EXPECT_EQ(field.text(), "Player") << "the profile's name at once";
    // Plain ASCII letters, so the length is the same in bytes and in characters. A length of 0
    // sets the field empty.
    field.SetText(std::string(GetParam().length, 'n'));
    EXPECT_EQ(Widget<ui::Button>("NameChangeButton").interactable(), GetParam().enabled);
}

// Both sides of each bound: 0 and 1 at the lower end, 8 and 9 at the upper.
INSTANTIATE_TEST_SUITE_P(Lengths, MenuNameTest,
                         ::testing::Values(LengthCase{"Empty", 0, false}, LengthCase{"One", 1, true},
                                           LengthCase{"Eight", 8, true}, LengthCase{"Nine", 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuPasswordTest : public MenuSceneTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MenuPasswordTest, YesTakesEightToThirtyTwoCharactersAndOnlyThenSends) {
    EnterMenu();
    auto& panel = OpenTakeover();
    EXPECT_FALSE(panel.YesButton().interactable()) << "an empty password";
    panel.PassInput().SetText(std::string(GetParam().length, 'p'));
    EXPECT_EQ(panel.YesButton().interactable(), GetParam().enabled);
    // Queued for the refused lengths too. A request sent by mistake would then be answered and
    // counted instead of failing for want of a reply.
    server_.Client().Enqueue(http::ScriptedReply::Answer(
        R"({"Result":{"Status":"Success","Message":"","Code":""},"TakeoverCode":"1234567890"})"));
    // The click is checked again, whatever the button's state.
    panel.YesButton().SetInteractable(true);
    panel.YesButton().onClick().Invoke();
    RunFrames(30);
    // With 7 or 33 characters the button has been forced on and pressed, yet no request may go
    // out. With 8 or 32 exactly one does.
    EXPECT_EQ(server_.Client().Posts().size(), GetParam().enabled ? 1u : 0u);
}

// Both sides of each bound again: 7 and 8, then 32 and 33.
INSTANTIATE_TEST_SUITE_P(Lengths, MenuPasswordTest,
                         ::testing::Values(LengthCase{"Seven", 7, false}, LengthCase{"Eight", 8, true},
                                           LengthCase{"ThirtyTwo", 32, true}, LengthCase{"ThirtyThree", 33, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuSceneTest, ACombiningMarkIsRefusedInTheNameAndInThePassword) {
    EnterMenu();
    auto& name = Widget<ui::InputField>("InputName");
    // Clears the profile's name, so that the text compared below is just what was typed.
    name.SetText("");
    // Type returns how many characters were accepted: three go in and the mark is dropped. The
    // letter after the escape must not be a hexadecimal digit, or the compiler would read it as
    // part of the escape.
    EXPECT_EQ(name.Type("e\xCC\x81x"), 2) << "e, U+0301, x";
    EXPECT_EQ(name.text(), "ex");
    auto& pass = OpenTakeover().PassInput();
    EXPECT_EQ(pass.Type("p\xCC\x88q"), 2) << "p, U+0308, q";
    EXPECT_EQ(pass.text(), "pq");
    // The filter answers with the character itself to accept it and with a null character to
    // refuse it. The two direct calls pin this down without a field.
    EXPECT_EQ(MenuScene::ValidateInput("", 0, u'a'), u'a');
    EXPECT_EQ(MenuScene::ValidateInput("", 0, u'\u0301'), u'\0');
}

TEST_F(MenuSceneTest, TheMenuRunsAfterAFilterTheFieldHadAndDecides) {
    ui::InputField* field = engine::GameObject::Create("Field").AddComponent<ui::InputField>();
    int earlier = 0;
    // Answers 'z' to everything, so a field that used this result would show it. The final text
    // "a" proves that the menu's answer wins, and the count of 2 that the earlier filter is still
    // called, even for the mark that is then refused.
    field->SetOnValidateInput([&](const std::string&, std::int32_t, char16_t) {
        ++earlier;
        return u'z';
    });
    MenuScene::InstallValidateInput(*field);
    field->Type("a\xCC\x81");
    EXPECT_EQ(earlier, 2);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(MenuSceneTest, EnteringWithMusicOffSilencesTheScenarioMusicAndSaves) {
    Sound().SoundSetting().Bgm()->Enable.SetValue(false);
    // Removed just before entering, so the file found afterwards must have been written by the
    // menu and not by the switch above.
    std::filesystem::remove(SettingsFile());
    const int writesBefore = Scenario().ScenarioEngines.SystemSaveData()->WriteCount();
    EnterMenu();
    // The music switch drives the scenario's music volume alone; the sound, voice and ambience
    // volumes stay at 0.5.
    EXPECT_FLOAT_EQ(Config().BgmVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Config().SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Config().VoiceVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Config().AmbienceVolume(), 0.5f);
    auto* system = Scenario().ScenarioEngines.SystemSaveData();
    EXPECT_EQ(system->WriteCount(), writesBefore + 2) << "each channel once";
    // Written() is compared as well as the live volume, to show that the silence reached the saved
    // data.
    EXPECT_FLOAT_EQ(system->Written().Bgm, 0.0f);
    ASSERT_TRUE(std::filesystem::exists(SettingsFile()));
    EXPECT_FALSE(Saved()->Bgm.Enable.Value());
    auto& music = Widget<ui::Toggle>("BgmToggle");
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(music.GetComponent<anim::Animator>()->GetBool(MenuScene::IsOnFlag));

    // The player switches the effects off, then the music on.
    Widget<ui::Toggle>("SeToggle").SetIsOn(false);
    // The effects switch also silences the scenario's voices.
    EXPECT_FLOAT_EQ(Config().VoiceVolume(), 0.0f);
    EXPECT_FALSE(Saved()->Se.Enable.Value());
    music.SetIsOn(true);
    EXPECT_FLOAT_EQ(Config().BgmVolume(), 0.5f);
    EXPECT_TRUE(Saved()->Bgm.Enable.Value());
    EXPECT_TRUE(music.GetComponent<anim::Animator>()->GetBool(MenuScene::IsOnFlag));
    // Two writes on entering and one for each of the two switches make four.
    EXPECT_EQ(system->WriteCount(), writesBefore + 4);
}

TEST_F(MenuSceneTest, TheSongButtonTwicePlaysTheSongThenReturnsToTheHomeMusicAtRatePointNine) {
    EnterMenu();
    // The scenario engine's own sound manager, separate from the game's player that Sound()
    // returns. The song plays on the first and the home music on the second.
    auto& scenarioSound = *Scenario().Manageres.SoundManager();
    Click("SongButton");
    RunFrames(5);
    ASSERT_NE(scenarioSound.CurrentBgm(), nullptr) << "the song plays through the scenario engine";
    // Some other track on the game's player, so that the change shows its fade.
    Sound().BgmPlayer().Play("Title_Main", 1.0f);
    RunFrames(2);
    // Events up to here are left out of the search, so home music played on entering the menu
    // cannot be taken for the return to it.
    const std::size_t before = audio_.Events().size();
    const double pressed = engine::Time::unscaledTimeAsDouble();
    Click("SongButton");
    EXPECT_EQ(scenarioSound.CurrentBgm(), nullptr);
    // A value of -1 means not seen yet. If the stop were never recorded, the difference below
    // would be negative and fail the check.
    double stopped = -1, started = -1;
    // Waits up to 120 frames, two seconds at 60 frames a second, and ends early once the home
    // music starts. Each pass scans again from the same index; the tests for negative values keep
    // the first match.
    for (int i = 0; i < 120 && started < 0; ++i) {
        RunFrames(1);
        for (std::size_t e = before; e < audio_.Events().size(); ++e) {
            const auto& event = audio_.Events()[e];
            if (stopped < 0 && event.Clip == "bgm_title_main" && event.Kind == audio::AudioEventKind::Stop)
                stopped = event.Time;
            if (started < 0 && event.Clip == "bgm_home_main" && event.Kind == audio::AudioEventKind::Play)
                started = event.Time;
        }
    }
    ASSERT_GE(started, 0) << "the home music plays";
    // From full volume below 0.1 at 0.9 a second: one second.
    EXPECT_NEAR(stopped - pressed, 1.0, 2.0 / 60);
}

TEST_F(MenuSceneTest, TheCopyButtonPutsTheStoredUidOnTheClipboard) {
    EnterMenu();
    EXPECT_EQ(Widget<ui::RichText>("UserUid").text(), "uid-menu");
    Click("CopyIdButton");
    EXPECT_EQ(engine::Application::Current().clipboard(), "uid-menu");
}

TEST_F(MenuSceneTest, LinksOpenTheirHttpsPagesAndTheSupportMail) {
    std::vector<std::string> opened;
    engine::Application::Current().SetUrlHandler([&](std::string_view url) { opened.emplace_back(url); });
    EnterMenu();
    // The order matters: the first three are checked as web pages and the fourth as the mail link.
    for (const char* button : {"HelpButton", "HomePageButton", "SocialButton", "ContactUsButton"}) Click(button);
    ASSERT_EQ(opened.size(), 4u);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(opened[i].rfind("https://", 0), 0u) << opened[i];
    EXPECT_EQ(opened[3].rfind("mailto:support@", 0), 0u);
    // The handler refers to the local vector, so it is taken off before that vector goes out of
    // scope.
    engine::Application::Current().SetUrlHandler(nullptr);
}

TEST_F(MenuSceneTest, ASetPasswordHidesThePanelAndShowsTheCode) {
    EnterMenu();
    auto& panel = OpenTakeover();
    // Nine characters, within the accepted 8 to 32.
    panel.PassInput().SetText("password1");
    server_.Client().Enqueue(http::ScriptedReply::Answer(
        R"({"Result":{"Status":"Success","Message":"","Code":""},"TakeoverCode":"1234567890"})"));
    panel.YesButton().onClick().Invoke();
    RunFrames(30);
    ASSERT_EQ(server_.Client().Posts().size(), 1u);
    bool sent = false;
    // Scans the whole form, since the position of the field is not part of the check. The nine
    // bytes of "password1" encode to twelve Base64 characters without padding.
    for (const auto& [name, value] : server_.Client().Posts()[0].Request.Form) sent |= name == "pass" && value == "cGFzc3dvcmQx";
    EXPECT_TRUE(sent) << "the password's UTF-8 bytes in Base64";
    EXPECT_FALSE(panel.gameObject().activeSelf());
    auto* done = Live<TakeoverCompPanel>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->transform().Find("Code")->GetComponent<ui::RichText>()->text(), "1234567890");
    EXPECT_EQ(done->transform().Find("Pass")->GetComponent<ui::RichText>()->text(), "") << "never shown";
}

TEST_F(MenuSceneTest, ARefusedPasswordKeepsThePanel) {
    EnterMenu();
    auto& panel = OpenTakeover();
    panel.PassInput().SetText("password1");
    server_.Client().Enqueue(http::ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"no","Code":"400"}})"));
    panel.YesButton().onClick().Invoke();
    RunFrames(30);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    // The typed password must survive the refusal, so that the player can try again without
    // entering it anew.
    EXPECT_EQ(panel.PassInput().text(), "password1");
    EXPECT_EQ(Live<TakeoverCompPanel>(), nullptr);
}

TEST_F(MenuSceneTest, TheTitleButtonGoesToTheTitleKeepingEverything) {
    EnterMenu();
    Click("TitleButton");
    RunFrames(120);
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), SceneInfo::SceneName(S::Selvora_Scenes_Title));
    // Going to the title is not a logout: the stored uid must still be there afterwards.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserUid), "uid-menu");
}

TEST_F(MenuSceneTest, TheItemsAndDeveloperButtonsTakeTheirTapsAndDoNothing) {
    EnterMenu();
    for (const char* name : {"ItemsButton", "DeveloperButton"}) {
        SCOPED_TRACE(name);
        // One listener shows that the button is wired up, so the lack of any effect below is its
        // behaviour and not a missing connection.
        EXPECT_EQ(Widget<ui::Button>(name).onClick().listenerCount(), 1);
        const int before = arrivals_;
        Click(name);
        // A second's worth of frames gives a delayed scene change or request time to show up
        // before the checks.
        RunFrames(60);
        EXPECT_EQ(arrivals_, before);
        EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), SceneInfo::SceneName(S::Selvora_Scenes_Menu));
        EXPECT_TRUE(server_.Client().Posts().empty());
    }
}

TEST_F(MenuSceneTest, TheItemSceneComesUpWithItsController) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Item));
    EXPECT_EQ(engine::FindObjectsOfType<Selvora::Scripts::Scene::ItemScene>().size(), 1u);
}

}  // namespace
}  // namespace Content::Shell
