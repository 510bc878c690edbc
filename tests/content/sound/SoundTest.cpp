/*
 * Boots an engine with the sound content registered, checks that the game's sound keys resolve in
 * the clip table, then plays one effect and one track and reads what reached the audio output.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/sound/Sound.h"
#include "framework/core/container/Container.h"
#include "framework/core/reflection/EnumEntry.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "platform/audio/AudioOutput.h"
#include "tests/support/EngineHarness.h"

namespace Content::Sound {
namespace {

using Dravo::Audio::SourceType;

class SoundContentTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        // Registration comes before Boot, so the sound content is in place when the first scene
        // loads.
        EngineTest::SetUp();
        Register(GetEngine());
        RegisterScene("First");
        GetEngine().Boot("Scenes/First.scene");
        RunFrames(1);
    }

    // A member, so it exists before SetUp boots the engine.
    audio::AudioOutput output_;
};

TEST_F(SoundContentTest, TheManagerIsMadeBeforeTheFirstSceneWithEveryGameKeyInItsTable) {
    Dravo::Audio::Sound& sound = Dravo::Di::Container::BindToManager<Dravo::Audio::Sound>();
    ASSERT_NE(sound.ClipList(), nullptr);
    for (const auto& entry : EnumEntries(SourceType::SeEnum{}))
        EXPECT_TRUE(sound.ClipList()->GetSeAudioInfo(entry.Name).first) << entry.Name;
    // Works in both directions: None must have no clip, and every other track must have one.
    for (const auto& entry : EnumEntries(SourceType::BgmEnum{}))
        EXPECT_EQ(sound.ClipList()->GetBgmAudioInfo(entry.Name).first, entry.Value != SourceType::BgmEnum::None)
            << entry.Name;

    // The effect is played first, so it is event 0 and the track event 1.
    sound.SePlayer().Play(SourceType::SeEnum::Ok, 0);
    sound.BgmPlayer().Play(SourceType::BgmEnum::Title_Main, 0.9f);
    ASSERT_EQ(output_.Events().size(), 2u);
    EXPECT_EQ(output_.Events()[0].Group, "Se");
    EXPECT_EQ(output_.Events()[1].Clip, "bgm_title_main");
    EXPECT_EQ(output_.Events()[1].Group, "Bgm");
    EXPECT_EQ(sound.SoundSetting().SettingData().FilePath, DataPath().string() + "/SoundSettings.txt");
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Content::Sound
