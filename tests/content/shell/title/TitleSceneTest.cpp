/*
 * Drives the title scene by its buttons through consent, sound settings, the opening animation,
 * login and the takeover of another account. Server replies are queued on a scripted client before
 * the scene is entered and are used up as the scene posts. The results are then read from what
 * outlasts the scene: the active scene's path, the stored preferences and the recorded posts.
 * TitleSceneTest holds the shared steps, and the derived fixtures add either parameters or a build
 * setting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/shell/title/Title.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/config/SoundSetting.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/push/PushMessaging.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/terms/TermsPanel.h"
#include "game/shell/title/TitleScene.h"
#include "game/kit/text/TextLabelExtends.h"
#include "platform/anim/Animator.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Scene::TitleScene;
using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Ui::TakeoverInputPanel;
using Selvora::Scripts::Ui::TermsPanel;

// Builds a reply with the Result object first. Extra is pasted in after it, so it must be empty or
// begin with a comma: Answer("Error", "") gives
// {"Result":{"Status":"Error","Message":"m","Code":""}}.
std::string Answer(const std::string& status, const std::string& extra) {
    return R"({"Result":{"Status":")" + status + R"(","Message":"m","Code":""})" + extra + "}";
}
// A fragment for the extra argument of Answer, hence the leading comma. ID 7 and "uid-7" match the
// account written by StoreAccount, and the two character IDs differ so that a test can tell which
// one was stored.
std::string UserJson(int tutorialFlag, const std::string& token) {
    return R"(,"User":{"ID":7,"Uid":"uid-7","Name":"P","CharacterID":1,"UrageCharacterID":3,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"","OnetimeToken":")" +
           token + R"(","TutorialFlg":)" + std::to_string(tutorialFlag) + "}";
}

// The title scene with a scripted server behind the calls, on the shell's content.
class TitleSceneTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        Common::Push::PushMessaging::Initialize();
    }
    // A failed move ends only this helper, not the test that called it.
    void EnterTitle() {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Title));
        RunFrames(2);
    }
    // The consent flag is part of the account: without it the start button opens the terms and
    // does not log in. The token is called "old-token" so that a replaced one can be recognised.
    static void StoreAccount() {
        engine::PlayerPrefs::SetInt(PrefKey::UserId, 7);
        engine::PlayerPrefs::SetString(PrefKey::UserUid, "uid-7");
        engine::PlayerPrefs::SetString(PrefKey::UserToken, "old-token");
        engine::PlayerPrefs::SetInt(PrefKey::ApprovalContentsTerms, 1);
    }
    static void Click(const char* path) {
        auto* found = engine::GameObject::Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // A closed panel can still be found until its destruction is carried out, so those already
    // marked are left out of the count.
    std::vector<TermsPanel*> TermsPanels() {
        std::vector<TermsPanel*> live;
        for (auto* panel : engine::FindObjectsOfType<TermsPanel>())
            if (!panel->gameObject().isDestroyPending()) live.push_back(panel);
        return live;
    }
    void Enter(TermsPanel& panel) { panel.transform().Find("EnterButton")->GetComponent<ui::Button>()->onClick().Invoke(); }
    void Close(TermsPanel& panel) { panel.transform().Find("CloseButton")->GetComponent<ui::Button>()->onClick().Invoke(); }
    std::string Active() { return GetEngine().Scenes().GetActiveScene().path(); }
    // At 60 frames a second this is four seconds, time for the replies and a scene change to
    // finish.
    void Settle() {
        RunFrames(240);
    }

    // Each test gets its own fixture object, so queued replies and recorded posts do not carry
    // over from one test to the next.
    qx::testing::ScriptedServer server_;
};

TEST_F(TitleSceneTest, AFreshDeviceConsentsToBothTextsAndGoesToTheTutorialWithoutACall) {
    engine::PlayerPrefs::DeleteAll();
    EnterTitle();
    Click("StartButton");
    RunFrames(2);
    auto panels = TermsPanels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->ValueProperty.Value(), TermsPanel::TermType::Contents);
    Enter(*panels[0]);
    RunFrames(2);
    panels = TermsPanels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->ValueProperty.Value(), TermsPanel::TermType::PrivacyPolicy);
    // A single flag stands for both texts. It must still be absent after the first, or a player
    // who left at this point would count as having agreed to the second.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::ApprovalContentsTerms));
    Enter(*panels[0]);
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::ApprovalContentsTerms), 1);
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Tutorial));
    // With no stored account there is nothing to log in with, so the way to the tutorial needs no
    // server.
    EXPECT_TRUE(server_.Client().Posts().empty());
}

TEST_F(TitleSceneTest, ClosingTheFirstTextAndStartingAgainOpensTheFirstTextAgain) {
    engine::PlayerPrefs::DeleteAll();
    EnterTitle();
    Click("StartButton");
    RunFrames(2);
    auto panels = TermsPanels();
    ASSERT_EQ(panels.size(), 1u);
    Close(*panels[0]);
    // Closing gives no consent and starts no move, so the checks below expect the title to be
    // active still and the sequence to begin anew.
    RunFrames(5);
    EXPECT_TRUE(TermsPanels().empty());
    Click("StartButton");
    RunFrames(2);
    panels = TermsPanels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->ValueProperty.Value(), TermsPanel::TermType::Contents);
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Title));
}

// The title applies the stored sound settings as it is made: a file written behind the held record
// reaches the mixer.
TEST_F(TitleSceneTest, TheTitleAppliesTheStoredSoundSettingsWhenItIsMade) {
    auto& sound = Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr);
    using Setting = Dravo::Audio::Config::SoundSetting;
    ASSERT_TRUE(sound.Mixer());
    // All three parameters are set to 0 first, a value that none of the later checks expects, so
    // the numbers read afterwards must come from the title.
    sound.Mixer()->SetFloat(Setting::BgmMixerName, 0);
    sound.Mixer()->SetFloat(Setting::SeMixerName, 0);
    sound.Mixer()->SetFloat(Setting::BgmMasterMixerName, 0);
    {
        // The block closes the stream, which flushes the file to disk before the title is entered
        // and reads it.
        std::ofstream file(sound.SoundSetting().SettingData().FilePath, std::ios::binary | std::ios::trunc);
        file << R"({"Se":{"Enable":{"value":true},"Volume":{"value":0.25}},)"
                R"("Bgm":{"Enable":{"value":false},"Volume":{"value":0.5}},"IsVibrationOn":{"value":true}})";
    }
    EnterTitle();
    EXPECT_FALSE(sound.SoundSetting().Bgm()->Enable.Value());
    float bgm = 1, se = 1, bgmMaster = 1;
    ASSERT_TRUE(sound.Mixer()->GetFloat(Setting::BgmMixerName, bgm));
    ASSERT_TRUE(sound.Mixer()->GetFloat(Setting::SeMixerName, se));
    ASSERT_TRUE(sound.Mixer()->GetFloat(Setting::BgmMasterMixerName, bgmMaster));
    // Both levels fit -80 + 80 × volume: 0.5 gives -40 and 0.25 gives -60. The music's volume is
    // applied although the music is disabled, because the switch acts on a separate master
    // parameter, which drops to -80.
    EXPECT_FLOAT_EQ(bgm, -40.0f);
    EXPECT_FLOAT_EQ(se, -60.0f);
    EXPECT_FLOAT_EQ(bgmMaster, -80.0f) << "the music is off";
}

// The fixture's default options count as a development build, so two frames after the move the
// animation's object can no longer be found and the music is already playing.
TEST_F(TitleSceneTest, ADevelopmentBuildSkipsTheAnimation) {
    EnterTitle();
    EXPECT_EQ(engine::GameObject::Find("AnimeAttention"), nullptr) << "hidden at once";
    EXPECT_FALSE(MusicEvents().empty()) << "the title music has started";
}

// A build that is not a development build plays the title animation first: the logo (8 s),
// then "Base Layer.Black_FadeOut" (1 s), whose updates pass the 0.01 s throttle, a frame apart,
// until one past 0.9 shows the title.
class TitleAnimationTest : public TitleSceneTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.DebugBuild = false; }
    // Looks the object up anew on every call, so no pointer is held across the frame in which the
    // object goes away.
    bool Hidden() {
        auto* attention = engine::GameObject::Find("AnimeAttention");
        return attention == nullptr;
    }
};

TEST_F(TitleAnimationTest, TheTitleShowsOnceTheFadeOutHasPassedNineTenths) {
    EnterTitle();
    auto* attention = engine::GameObject::Find("AnimeAttention");
    ASSERT_NE(attention, nullptr);
    auto* animator = attention->GetComponent<anim::Animator>();
    ASSERT_NE(animator, nullptr);
    // The state's name is tested before its time, because normalizedTime belongs to whichever
    // state is current and the logo would pass 0.5 as well.
    auto fading = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName(TitleScene::FadeOutState); };
    // The limit of 1200 frames is 20 seconds, well beyond the 8.5 or so that half the fade needs.
    // If it is reached, the ASSERT below reports it.
    for (int i = 0; i < 1200 && !(fading() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 0.5f); ++i)
        RunFrames(1);
    ASSERT_TRUE(fading());
    // The loop stops at the first frame at or past 0.5, so the exact starting point is measured
    // and not assumed.
    const float from = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_FALSE(Hidden()) << "the fade-out is half way";
    EXPECT_TRUE(MusicEvents().empty());
    int frames = 0;
    while (!Hidden() && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(Hidden()) << "the title UI never showed";
    // The frames to a time past 0.9 (a second's fade, 60 frames), then the throttle's frame.
    const int past = static_cast<int>((TitleScene::FadeOutEndTime - from) * 60) + 1;
    // From 0.51, for example, 0.39 × 60 is 23.4, cut to 23, plus 1 makes 24, so 24 to 26 frames
    // are accepted.
    EXPECT_GE(frames, past);
    EXPECT_LE(frames, past + 2);
    // Exactly one event: the music was silent up to the fade and must not be started twice by
    // later updates of the animation.
    EXPECT_EQ(MusicEvents().size(), 1u);
    EXPECT_TRUE(LogContains("TitleScene: fade-out at 0.8")) << "the values taken are logged";
}

TEST_F(TitleAnimationTest, SkipGoesToTheFadeOutAndShowsTheTitleASecondLater) {
    EnterTitle();
    RunFrames(10);
    Click("SkipButton");
    // The two waits enclose the 0.9 mark of the one-second fade: at 0.8 s the animation is still
    // there, at 1.1 s it is gone.
    RunFor(0.8);
    EXPECT_FALSE(Hidden());
    RunFor(0.3);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(MusicEvents().empty());
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct LoginCase {
    const char* name;
    int tutorialFlag;
    SceneInfo::SceneEnum expected;
};

class TitleLoginTest : public TitleSceneTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(TitleLoginTest, LoginThenDownloadThenTheMoveByTheTutorialFlag) {
    StoreAccount();
    // Replies are taken in the order queued, the first by the login and the second by the
    // download. Both carry the same user, so the flag agrees whichever of them the scene reads.
    server_.Client().Enqueue(http::ScriptedReply::Answer(Answer("Success", UserJson(GetParam().tutorialFlag, "new-token"))));
    server_.Client().Enqueue(http::ScriptedReply::Answer(Answer("Success", UserJson(GetParam().tutorialFlag, "new-token"))));
    // Home's own calls find no server, so none is left waiting when the test ends.
    server_.Client().SetFallback(http::ScriptedReply::Fail(http::FailureKind::NoConnection));
    EnterTitle();
    Click("StartButton");
    Settle();
    // Home then sends calls of its own.
    ASSERT_GE(server_.Client().Posts().size(), 2u);
    EXPECT_NE(server_.Client().Posts()[0].Request.Url.find("api/users/login"), std::string::npos);
    // The login form must hold neither token field, although an old token is in the preferences.
    for (const auto& [name, value] : server_.Client().Posts()[0].Request.Form) {
        EXPECT_NE(name, "fcm_token") << "no push token has arrived";
        EXPECT_NE(name, "onetime_token");
    }
    EXPECT_NE(server_.Client().Posts()[1].Request.Url.find("api/users/download"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "new-token");
    // The 3 is UrageCharacterID from the reply; CharacterID is 1, so a mix-up of the two would
    // show here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UrgeSelectedCharacterD), 3);
    EXPECT_EQ(Active(), SceneInfo::SceneName(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Flags, TitleLoginTest,
                         ::testing::Values(LoginCase{"Completed", 99, SceneInfo::SceneEnum::Selvora_Scenes_Home},
                                           LoginCase{"Unfinished", 3, SceneInfo::SceneEnum::Selvora_Scenes_Tutorial}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleSceneTest, ARefusedLoginKeepsTheTokenAndTheTitle) {
    StoreAccount();
    server_.Client().Enqueue(http::ScriptedReply::Answer(Answer("Error", "")));
    EnterTitle();
    Click("StartButton");
    Settle();
    // Exactly one post: after a refusal the download is not attempted.
    ASSERT_EQ(server_.Client().Posts().size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "old-token");
    EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Title));
}

// The replies are queued as they stand, and replaced chooses which of the two sets of expectations
// applies.
struct TakeoverCase {
    const char* name;
    std::vector<http::ScriptedReply> replies;
    bool replaced;
};

class TitleTakeoverTest : public TitleSceneTest, public ::testing::WithParamInterface<TakeoverCase> {};

TEST_P(TitleTakeoverTest, OnlyACompleteRecordReplacesTheIdentityAndRestarts) {
    StoreAccount();
    // Represents data the old account left on the device. It must vanish with a completed takeover
    // and survive a failed one.
    engine::PlayerPrefs::SetString("Coordinate_1", "{}");
    server_.Client().Enqueue(GetParam().replies);
    EnterTitle();
    Click("ChangeModelButton");
    RunFrames(2);
    // The argument true includes inactive objects, so the panel is found whether or not it is
    // showing, and exactly one may exist.
    auto panels = engine::FindObjectsOfType<TakeoverInputPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    auto& panel = *panels[0];
    panel.CodeInput().SetText("CODE1");
    panel.PassInput().SetText("password1");
    panel.YesButton().onClick().Invoke();
    // These 600 frames are ten seconds, and Settle adds four, which leaves time for the notice to
    // close and for a restart to complete.
    for (int i = 0; i < 600; ++i) RunFrames(1);  // the notice closes itself after 3 s
    Settle();
    // With at(), a run in which nothing was posted ends in an exception and not in an invalid
    // read.
    const auto& form = server_.Client().Posts().at(0).Request.Form;
    bool sentPass = false;
    // Only the values are compared, whatever the name of the field that carries the password.
    for (const auto& [name, value] : form) sentPass |= value == "cGFzc3dvcmQx";  // "password1" in Base64
    EXPECT_TRUE(sentPass);
    // Success replaces the three identity keys and also removes the consent flag and the old
    // account's local data, then returns to the initialising scene.
    if (GetParam().replaced) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId), 9);
        EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserUid), "uid-9");
        EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "tok-9");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::ApprovalContentsTerms));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Coordinate_1"));
        EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Initialize));
    } else {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId), 7);
        EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "old-token");
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("Coordinate_1"));
        EXPECT_EQ(Active(), SceneInfo::SceneName(S::Selvora_Scenes_Title));
        // The panel is touched only in this branch, where its scene is still active; after a
        // restart the reference would point into a scene that has been left.
        EXPECT_TRUE(panel.gameObject().activeSelf()) << "the panel stays for another try";
    }
}

TEST_F(TitleSceneTest, ACompleteTakeOverTellsThePlayerItSucceeded) {
    // The expected wording is looked up by its key, so a changed text does not break the test.
    const std::string success = Selvora::Scripts::Settings::TextLabelExtends::ReturnTextKey("Message_Takeover_Success");
    StoreAccount();
    server_.Client().Enqueue({http::ScriptedReply::Answer(
        Answer("Success", R"(,"TakeOver":{"ID":9,"Uid":"uid-9","OnetimeToken":"tok-9"})"))});
    EnterTitle();
    Click("ChangeModelButton");
    RunFrames(2);
    auto panels = engine::FindObjectsOfType<TakeoverInputPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->CodeInput().SetText("CODE1");
    panels[0]->PassInput().SetText("password1");
    panels[0]->YesButton().onClick().Invoke();
    bool shown = false;
    // The notice closes by itself, so looking once at the end could miss it. Each frame is
    // searched instead, for up to 300 frames or five seconds, and the loop stops at the first
    // sighting.
    for (int i = 0; i < 300 && !shown; ++i) {
        RunFrames(1);
        for (auto* label : engine::FindObjectsOfType<ui::RichText>())
            shown |= label->text() == success && !label->gameObject().isDestroyPending();
    }
    EXPECT_TRUE(shown);
}

// The incomplete case reports Success but lacks OnetimeToken, which shows that the status alone is
// not enough. The transport case queues five failures and not one, so a repeated attempt meets a
// failure too.
INSTANTIATE_TEST_SUITE_P(
    Answers, TitleTakeoverTest,
    ::testing::Values(
        TakeoverCase{"Complete",
                     {http::ScriptedReply::Answer(
                         Answer("Success", R"(,"TakeOver":{"ID":9,"Uid":"uid-9","OnetimeToken":"tok-9"})"))},
                     true},
        TakeoverCase{"Incomplete",
                     {http::ScriptedReply::Answer(Answer("Success", R"(,"TakeOver":{"ID":9,"Uid":"uid-9"})"))},
                     false},
        TakeoverCase{"Refused", {http::ScriptedReply::Answer(Answer("Error", ""))}, false},
        TakeoverCase{"TransportFailure",
                     std::vector<http::ScriptedReply>(5, http::ScriptedReply::Fail(http::FailureKind::NoConnection)),
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Content::Shell
