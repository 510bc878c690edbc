/*
 * Moves a booted engine from scene to scene and checks what surrounds the screens: the header and
 * footer bars, the cameras that draw them, the background music and the fade. Most tests make
 * their moves through the fixture's MoveTo, or Timed where frames are counted, and then read the
 * active scene, the Box accessors and the recorded audio events. The choices behind the music, the
 * fade and the bars are also asked for directly, with hand-made navigation arguments and no move.
 * Each test boots its own engine, so its first move leaves the boot scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/dialog/Dialog.h"
#include "content/presentation/Presentation.h"
#include "content/scenes/Scenes.h"
#include "content/kit/Chrome.h"
#include "content/shell/Shell.h"
#include "content/sound/Sound.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/transition/Transition.h"
#include "framework/presentation/transition/Transitioner.h"
#include "game/data/manager/DB.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/chrome/BgmBox.h"
#include "game/kit/chrome/FooterBox.h"
#include "game/kit/chrome/HeadFootCameraBox.h"
#include "game/kit/chrome/HeaderBox.h"
#include "game/kit/chrome/PopupContentsCameraBox.h"
#include "game/kit/chrome/TransitionBox.h"
#include "game/kit/panels/Footer.h"
#include "game/kit/panels/Header.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/Canvas.h"
#include "platform/http/ScriptedHttpClient.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace Content::Shell {
namespace {

using S = SceneInfo::SceneEnum;
namespace Box = Selvora::Scripts::Scene::Box;

// Scenes expected to have neither bar even with a uid stored. A scene not listed falls to the
// default and is expected to have a header, so a new scene without bars has to be added here.
bool Full(S scene) {
    switch (scene) {
        case S::Selvora_Scenes_Tutorial:
        case S::Selvora_Scenes_Initialize:
        case S::Selvora_Scenes_Title:
        case S::Selvora_Scenes_Puzzle:
        case S::Selvora_Scenes_Scenario:
        case S::Selvora_Scenes_CharacterView:
        case S::Selvora_Scenes_TutorialName:
        case S::Selvora_Scenes_TutorialCharaSelect:
        case S::Selvora_Scenes_PlayStory:
        case S::Selvora_Scenes_GachaProduction:
        case S::Selvora_Scenes_Message: return true;
        default: return false;
    }
}

// Every scene, with and without an account on the device: the header and footer the move
// leaves in the new scene, drawn by that screen's own camera.
TEST_F(ChromeFixture, HeaderAndFooterOfEverySceneWithAndWithoutAStoredUid) {
    // Home asks the server on every entry; here no server answers.
    qx::testing::ScriptedServer server({.User = "", .Password = ""});
    // No other reply is scripted, so a request made on entry ends as a connection failure, and the
    // move must still arrive.
    server.Client().SetFallback(http::ScriptedReply::Fail(http::FailureKind::NoConnection));
    for (const bool uid : {false, true}) {
        SCOPED_TRACE(uid ? "uid stored" : "no uid");
        if (uid)
            engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserUid, "uid");
        else
            engine::PlayerPrefs::DeleteKey(Selvora::Scripts::Settings::PrefKey::UserUid);
        // Counts from 1 and wraps by modulo, so with n scenes the order is 1, 2, ... n-1, 0. The
        // second pass then starts at 1 after the first ended at 0, and no step moves into the
        // scene that is already active. The cast relies on the enum values being 0 to SceneCount -
        // 1.
        for (std::size_t value = 1; value <= SceneInfo::SceneCount; ++value) {
            const S scene = static_cast<S>(value % SceneInfo::SceneCount);
            SCOPED_TRACE(SceneInfo::SceneName(scene));
            ASSERT_TRUE(MoveTo(scene));
            auto* header = engine::FindObjectOfType<Selvora::Scripts::Ui::Header>();
            auto* footer = engine::FindObjectOfType<Selvora::Scripts::Ui::Footer>();
            EXPECT_EQ(header != nullptr, uid && !Full(scene));
            // TapGame is the one scene with a header but no footer, which is why it is named here
            // and not in Full.
            EXPECT_EQ(footer != nullptr, uid && !Full(scene) && scene != S::Selvora_Scenes_TapGame);
            const engine::Scene active = GetEngine().Scenes().GetActiveScene();
            // The cast to the common base lets one loop check both bars. A missing bar is skipped,
            // as its absence was already judged above.
            for (engine::Component* bar : {static_cast<engine::Component*>(header), static_cast<engine::Component*>(footer)}) {
                if (bar == nullptr) continue;
                EXPECT_EQ(bar->gameObject().scene(), active);
                EXPECT_EQ(bar->GetComponent<ui::Canvas>()->worldCamera(), Box::HeadFootCameraBox::HeadFootCamera());
            }
            // Both cameras are expected in every scene, also where no bar is shown. The ASSERT
            // comes first because the next line dereferences the pointer.
            ASSERT_NE(Box::HeadFootCameraBox::HeadFootCamera(), nullptr);
            EXPECT_EQ(Box::HeadFootCameraBox::HeadFootCamera()->gameObject().scene(), active);
            ASSERT_NE(Box::PopupContentsCameraBox::PopupContentsCamera(), nullptr);
            EXPECT_EQ(Box::PopupContentsCameraBox::PopupContentsCamera()->gameObject().scene(), active);
        }
    }
    // A screen that asks the server on entry (messages) finds none configured here, and the
    // tutorial no scenario engine; the chrome itself logs no error.
    for (const std::string& error : LogTexts(engine::LogType::Error))
        EXPECT_TRUE(error.find("no game server is configured") != std::string::npos ||
                    error.find("no scenario engine is loaded") != std::string::npos)
            << error;
}

// Keeps engine handles across the move instead of raw pointers: a handle turns false once its
// object is destroyed, while a raw pointer could not be tested.
TEST_F(ChromeFixture, TheCamerasAreMadeAnewOnEachMove) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    const engine::Handle<ui::Camera> popup(Box::PopupContentsCameraBox::PopupContentsCamera());
    const engine::Handle<ui::Camera> chrome(Box::HeadFootCameraBox::HeadFootCamera());
    // Both must be live here, or the checks after the move would also pass for handles that never
    // held a camera.
    ASSERT_TRUE(popup && chrome);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    EXPECT_FALSE(popup);  // gone with its scene
    EXPECT_FALSE(chrome);
    EXPECT_NE(Box::PopupContentsCameraBox::PopupContentsCamera(), nullptr);
}

// The music chosen for each scene: none while the tutorial flag is 0, whatever the scene.
TEST_F(ChromeFixture, TheMusicOfEachScene) {
    using B = Box::BgmBox::BgmEnum;
    // 1 and 99 expect the same table, so only zero or non-zero matters to the choice.
    for (const int flag : {0, 1, 99}) {
        SetTutorialFlag(flag);
        for (std::size_t value = 0; value < SceneInfo::SceneCount; ++value) {
            const S scene = static_cast<S>(value);
            // Scenes not named below keep None, so music given to any other scene fails the test.
            B expected = B::None;
            if (flag != 0) {
                if (scene == S::Selvora_Scenes_Home || scene == S::Selvora_Scenes_GachaList) expected = B::Home_Main;
                if (scene == S::Selvora_Scenes_Akiba || scene == S::Selvora_Scenes_CosBase ||
                    scene == S::Selvora_Scenes_Character || scene == S::Selvora_Scenes_PuzzleResult)
                    expected = B::Akiba_Main;
                if (scene == S::Selvora_Scenes_Puzzle) expected = B::Puzzle_Main;
            }
            // Asks for the choice without moving. The scene being left is Title throughout, so
            // only the destination and the flag vary.
            const auto argument = Dravo::Procedure::Scene::NavigationArgument::Make(
                SceneInfo::SceneName(S::Selvora_Scenes_Title), SceneInfo::SceneName(scene), lang::Object());
            EXPECT_EQ(Box::BgmBox::CurrentBgm(argument), expected) << flag << " " << SceneInfo::SceneName(scene);
        }
    }
}

// What is heard across moves: music starts, keeps playing into a scene with the same music,
// and a scene without music of its own leaves it playing.
TEST_F(ChromeFixture, MovesPlayOrKeepTheMusic) {
    audio_.Clear();
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_GachaList));
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
    RunFor(3);
    // Home and GachaList share Home_Main and Menu has None, so three moves record a single Play.
    EXPECT_EQ(MusicEvents(), (std::vector<std::string>{"Play bgm_home_main"}));
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    RunFor(3);
    const auto events = MusicEvents();
    // The audio was not cleared, so the first Play is still in the list and at least two events
    // belong to the change. Only the last is fixed: the start of the new track.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.back(), "Play bgm_akiba_main");

    audio_.Clear();
    // With the flag at 0 the choice for Puzzle is None instead of Puzzle_Main, so the Akiba music
    // is left alone and no bgm_ event appears.
    SetTutorialFlag(0);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Puzzle));
    RunFor(3);
    EXPECT_TRUE(MusicEvents().empty());
}

// Cover 0.5 s before the load, uncover 0.5 s after the initialisation; none on the start-up
// reload, none before a move into the boot scene; a half-covered screen is covered in 0.25 s.
TEST_F(ChromeFixture, TheFadeAroundEachMove) {
    auto& fade = Fade();
    EXPECT_EQ(fade.CutoutRange(), 0.0f);  // the boot scene's reload was not covered

    const Timing home = Timed(S::Selvora_Scenes_Home);
    // The 0.5 s cover takes 30 frames at 60 a second; with the two load frames the new scene is
    // active in frame 32.
    EXPECT_EQ(home.FramesToLoad, 30 + LoadFramesAfterCover);
    EXPECT_EQ(home.RangeAtLoad, 1.0f);
    // The load's own extra frame, then the 0.5 s uncovering.
    EXPECT_EQ(home.FramesLoadToArrival, 1 + 30);
    EXPECT_EQ(fade.CutoutRange(), 0.0f);

    // Starts the next move half covered. The remaining half takes 15 frames, so the load is seen
    // in frame 17.
    fade.SetCutoutRange(0.5f);
    const Timing half = Timed(S::Selvora_Scenes_Menu);
    EXPECT_EQ(half.FramesToLoad, 15 + LoadFramesAfterCover);

    const Timing boot = Timed(S::Selvora_Scenes_Initialize);
    // With no cover to wait for, the load is asked for outside a frame and completes in the next
    // one, so LoadFramesAfterCover does not apply. The range is 0 because Timed waited until the
    // previous move had uncovered the screen.
    EXPECT_EQ(boot.FramesToLoad, 1);
    EXPECT_EQ(boot.RangeAtLoad, 0.0f);
}

TEST_F(ChromeFixture, TheDecisionsOfTheFadeAndTheBars) {
    using Dravo::Procedure::Scene::NavigationArgument;
    const auto& title = SceneInfo::SceneName(S::Selvora_Scenes_Title);
    const auto& home = SceneInfo::SceneName(S::Selvora_Scenes_Home);
    EXPECT_FALSE(Box::TransitionBox::CanTransitionNavigation(NavigationArgument::Make("", home, lang::Object())));
    // An argument that names no scene being left gets no fade.
    EXPECT_FALSE(
        Box::TransitionBox::CanTransitionNavigation(NavigationArgument::Make(std::nullopt, home, lang::Object())));
    EXPECT_TRUE(Box::TransitionBox::CanTransitionNavigation(NavigationArgument::Make(title, home, lang::Object())));
    // Differs from the check above only in its destination: entering the boot scene is enough to
    // refuse the fade.
    EXPECT_FALSE(Box::TransitionBox::CanTransitionNavigation(
        NavigationArgument::Make(title, SceneInfo::SceneName(S::Selvora_Scenes_Initialize), lang::Object())));
    const auto tap = NavigationArgument::Make(home, SceneInfo::SceneName(S::Selvora_Scenes_TapGame), lang::Object());
    EXPECT_TRUE(Box::HeaderBox::IsEnableScene(tap));
    EXPECT_FALSE(Box::FooterBox::IsEnableScene(tap));
}

}  // namespace
}  // namespace Content::Shell
