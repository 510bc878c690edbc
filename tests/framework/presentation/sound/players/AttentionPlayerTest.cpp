/*
 * Checks voice playback through AttentionPlayer: which group and volume a voice gets, how many may
 * sound together, and what Stop and a null clip do. The player takes the volume as an argument, so
 * the caller works it out from the settings before each play. Results are read from the recorded
 * output events and from the number of rented sources, which also show whether finished sources
 * are given back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/sound/SourceType.h"
#include "framework/presentation/sound/players/AttentionPlayer.h"
#include "tests/framework/presentation/sound/SoundFixture.h"

namespace Dravo::Audio {
namespace {

using Testing::SoundTest;
using Kind = audio::AudioEventKind;

class AttentionPlayerTest : public SoundTest {
protected:
    // The callers' rule for voices: the effect volume while effects are on, else 0.
    float VoiceVolume() {
        // Read anew on each call, so a test can change the settings between two plays.
        const auto se = Manager().SoundSetting().Se();
        return se->Enable.Value() ? se->Volume.Value() : 0.0f;
    }
    // Lasts 1.5 seconds; the run times in the tests are chosen around that length.
    std::shared_ptr<const engine::AudioClip> voice_ = Clip("sorane_mito/voice_001", 1.5f);
};

TEST_F(AttentionPlayerTest, VoicesPlayOnTheirGroupAtTheEffectVolume) {
    Manager().SoundSetting().Se()->Volume.SetValue(0.6f);
    Manager().AttentionPlayer().Play(voice_, 0, VoiceVolume());
    Manager().SoundSetting().Se()->Enable.SetValue(false);
    // Longer than the clip, so the first voice has ended before the second is played.
    RunFor(2);
    Manager().AttentionPlayer().Play(voice_, 0, VoiceVolume());

    std::vector<float> volumes;
    for (const audio::AudioEvent& event : output_.Events()) {
        if (event.Kind != Kind::Play) continue;
        EXPECT_EQ(event.Group, "Voice");
        EXPECT_EQ(event.Clip, "sorane_mito/voice_001");
        volumes.push_back(event.Volume);
    }
    // With effects off the voice is still played, just at volume 0, so there are two Play events
    // rather than one.
    EXPECT_EQ(volumes, (std::vector<float>{0.6f, 0.0f}));
    // The ended one was given back, the new one rented.
    EXPECT_EQ(Rented("Attention(QX)"), 1u);
}

TEST_F(AttentionPlayerTest, PlaysOfOneClipSoundTogetherAndStopLeavesTheMusic) {
    Manager().BgmPlayer().Play(SourceType::BgmEnum::Home_Main, 0.9f);
    // Delays run from 0 to 0.7 seconds. After one second all eight have started, and the first,
    // 1.5 seconds long, has not yet ended, so eight sources are rented at once.
    for (int i = 0; i < 8; ++i) Manager().AttentionPlayer().Play(voice_, 0.1f * static_cast<float>(i), 1);
    RunFor(1);
    EXPECT_EQ(Count(Kind::Play, voice_->name()), 8u);
    EXPECT_EQ(Rented("Attention(QX)"), 8u);

    // Stop gives the sources back in the same call, with no frame needed, and leaves those rented
    // for Bgm alone.
    Manager().AttentionPlayer().Stop();
    EXPECT_EQ(Rented("Attention(QX)"), 0u);
    EXPECT_EQ(Count(Kind::Stop, voice_->name()), 8u);
    EXPECT_EQ(Rented("Bgm(QX)"), 1u);
    EXPECT_TRUE(Sources("Bgm(QX)", true)[0]->isPlaying());
}

TEST_F(AttentionPlayerTest, NoClipIsReported) {
    Manager().AttentionPlayer().Play(nullptr, 0, 1);
    EXPECT_EQ(LogTexts(engine::LogType::Error), std::vector<std::string>{"指定されたAttentionがありません"});
    // The null clip is refused without a source being rented for it.
    EXPECT_EQ(Rented("Attention(QX)"), 0u);
}

}  // namespace
}  // namespace Dravo::Audio
