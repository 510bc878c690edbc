/*
 * Runs the sound manager on a test engine with a hook template built by the fixture, and checks it
 * from the outside: the number of idle sources in its pools, the events the output recorded and
 * the errors logged. The first Manager() call builds everything from the hook, so tests that
 * change the fixture's settings do so beforehand. The later tests cover disposal, destruction and
 * hooks that are incomplete or absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "platform/engine/objects/Objects.h"
#include "tests/framework/presentation/sound/SoundFixture.h"

namespace Dravo::Audio {
namespace {

using Testing::SoundTest;

TEST_F(SoundTest, TheHookSetsUpPoolsPlayersMixerAndSettingsFile) {
    Sound& sound = Manager();
    EXPECT_EQ(sound.gameObject().name(), "Sound (QX)");
    ASSERT_NE(sound.SourceParent(), nullptr);
    EXPECT_EQ(sound.SourceParent()->transform().parent(), &sound.transform());
    for (const char* pool : {"Se(QX)", "Bgm(QX)", "Attention(QX)"})
        EXPECT_NE(sound.SourceParent()->transform().Find(pool), nullptr) << pool;

    EXPECT_EQ(sound.Mixer()->name(), "TestMixer");
    EXPECT_EQ(sound.SoundSetting().SettingData().FilePath, DataPath().string() + "/SoundSettings.txt");
    EXPECT_EQ(&sound.SoundSetting(), sound.GetComponent<Config::SoundSetting>());

    // The manager plays from its own copy of the table.
    ASSERT_EQ(sound.ClipList()->SeList.size(), Asset->SeList.size());
    EXPECT_NE(sound.ClipList()->SeList[0], Asset->SeList[0]);
    EXPECT_EQ(sound.ClipList()->SeList[0]->IdentifierKey, "Ok");

    // The enum value leads to the row with the key "Ok", under which the output then records the
    // clip.
    sound.SePlayer().Play(SourceType::SeEnum::Ok, 0);
    EXPECT_EQ(Count(audio::AudioEventKind::Play, "Ok"), 1u);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(SoundTest, PoolsFillTwoSourcesAFrameAndEffectsByHalfTheirRowCount) {
    struct Case {
        std::size_t Rows;
        std::size_t Effects;  // 0.5 x rows, truncated
    };
    // Seven rows give 0.5 x 7 = 3.5, truncated to 3: two sources are there at once and the third
    // comes in a later frame. One row gives 0.5 and so none.
    for (const Case c : {Case{7, 3}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.Rows);
        SeKeys.clear();
        for (std::size_t i = 0; i < c.Rows; ++i) SeKeys.push_back("Se" + std::to_string(i));
        // The restart drops the earlier manager and the template registration, so the next
        // Manager() call builds the hook from the new keys.
        Restart();
        RegisterHook();
        (void)Manager();
        EXPECT_EQ(Idle("Se(QX)"), std::min<std::size_t>(c.Effects, 2));
        RunFrames(3);
        EXPECT_EQ(Idle("Se(QX)"), c.Effects);
        EXPECT_EQ(Idle("Bgm(QX)"), 2u);
        EXPECT_EQ(Idle("Attention(QX)"), 2u);
    }
}

TEST_F(SoundTest, EveryThirtySecondsIdleSourcesShrinkToHalfButNotBelowTen) {
    struct Case {
        int Idle;
        std::size_t Kept;
    };
    // 30 halves to 15. 12 would halve to 6 but is held at 10. 8 is below ten already and stays as
    // it is.
    for (const Case c : {Case{30, 15}, Case{12, 10}, Case{8, 8}}) {
        SCOPED_TRACE(c.Idle);
        // A single row prefills no effect source (0.5 truncated to 0), so the idle sources counted
        // below come from the plays alone.
        SeKeys = {"Ok"};
        DuplicateSize = c.Idle;
        Restart();
        RegisterHook();
        for (int i = 0; i < c.Idle; ++i) Manager().SePlayer().Play("Ok", 0);
        RunFor(1);  // all ended
        Manager().SePlayer().Stop();
        RunFrames(1);
        ASSERT_EQ(Idle("Se(QX)"), static_cast<std::size_t>(c.Idle));
        // Together with the second above this reaches about 29.5 s, just short of the timer. The
        // further half second carries it past 30 s.
        RunFor(28.5);
        EXPECT_EQ(Idle("Se(QX)"), static_cast<std::size_t>(c.Idle));
        RunFor(0.5);
        EXPECT_EQ(Idle("Se(QX)"), c.Kept);
    }
}

TEST_F(SoundTest, DisposingEndsThePoolsAndTheirTimers) {
    Sound& sound = Manager();
    // Lets the pools fill first, so that the zero after disposal means sources were removed and
    // not that none were made. A pool that cannot be found counts as zero as well.
    RunFrames(4);
    ASSERT_EQ(Idle("Attention(QX)"), 2u);
    sound.Dispose();
    RunFrames(1);
    EXPECT_EQ(Idle("Se(QX)") + Idle("Bgm(QX)") + Idle("Attention(QX)"), 0u);
    EXPECT_TRUE(sound.Disposables().IsDisposed());

    ClearLog();
    sound.AttentionPlayer().Play(Clip("Voice", 1), 0, 1);
    sound.BgmPlayer().Play("Home_Main", 0.9f);
    EXPECT_EQ(
        LogTexts(engine::LogType::Error),
        (std::vector<std::string>{"ObjectPool was already disposed.", "ObjectPool was already disposed."}));
    EXPECT_TRUE(output_.Events().empty());
}

TEST_F(SoundTest, DestroyingTheManagerSilencesItsSources) {
    Sound& sound = Manager();
    sound.BgmPlayer().Play("Home_Main", 0.9f);
    sound.SePlayer().Play("Ok", 0);
    // Both clips are still sounding, since no frame has run since the plays. Their sources sit
    // below the manager's object and go with it, which must record one stop for each.
    engine::Destroy(&sound.gameObject());
    RunFrames(1);
    EXPECT_EQ(Count(audio::AudioEventKind::Stop, "Home_Main"), 1u);
    EXPECT_EQ(Count(audio::AudioEventKind::Stop, "Ok"), 1u);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(SoundTest, AHookWithoutMixerOrClipTableIsReportedAndNothingPlays) {
    WithMixer = false;
    WithClipTable = false;
    // The two flags are read while the hook is being built, so they must be set before this call.
    Sound& sound = Manager();
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{
                  "AudioMixerがセットされていません",
                  "clipのassetがセットされていません。サウンドタブ->Assetを作成を実行してください",
                  "SoundのHookからDravo.Audio.ClipTableAssetに値がセットされていません"}));
    ClearLog();
    // With no clip table the lookup finds no row, and the error ends with the key that was asked
    // for.
    sound.SePlayer().Play(SourceType::SeEnum::Ok, 0);
    sound.BgmPlayer().Play(SourceType::BgmEnum::Home_Main, 0.9f);
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"指定されたSEがありませんOk", "指定されたBGMがありませんHome_Main"}));
    EXPECT_TRUE(output_.Events().empty());
}

TEST_F(SoundTest, WithoutAHookTemplateThePlayersReportEveryPlay) {
    Restart();  // nothing registered under "Hook/Sound"
    Sound& sound = Manager();
    EXPECT_EQ(
        LogTexts(engine::LogType::Error),
        std::vector<std::string>{"SoundのHookからDravo.Audio.ClipTableAssetに値がセットされていません"});
    ClearLog();
    sound.SePlayer().Play(SourceType::SeEnum::Cancel, 0);
    sound.AttentionPlayer().Play(Clip("Voice", 1), 0, 1);
    // The two plays fail at different points. The effect has no row to look up, while the
    // attention clip is passed in directly and stops at the missing source template.
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"指定されたSEがありませんCancel",
                                        "The audio source template is not set."}));
}

}  // namespace
}  // namespace Dravo::Audio
