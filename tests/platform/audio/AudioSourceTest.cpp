#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace audio {
namespace {

class AudioSourceTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source_ = engine::GameObject::Create("Source").AddComponent<AudioSource>();
        source_->SetClip(std::make_shared<engine::AudioClip>("Ok", 0.5f, 2, 44100));
        source_->SetOutputAudioMixerGroup(group_);
        RunFrames(1);
    }

    std::vector<AudioEventKind> Kinds() const {
        std::vector<AudioEventKind> kinds;
        for (const AudioEvent& event : output_.Events()) kinds.push_back(event.Kind);
        return kinds;
    }
    double Now() { return GetEngine().clock().UnscaledTime; }

    AudioOutput output_;
    std::shared_ptr<AudioMixerGroup> group_ = std::make_shared<AudioMixerGroup>("Se");
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, AClipEndsItsLengthAfterItBegan) {
    source_->SetVolume(0.8f);
    const double start = Now();
    source_->Play();
    RunFrames(29);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 29.0 / 60.0, 1e-6);
    RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());

    ASSERT_EQ(Kinds(), (std::vector{AudioEventKind::Play, AudioEventKind::End}));
    const AudioEvent& play = output_.Events()[0];
    EXPECT_EQ(play.Clip, "Ok");
    EXPECT_FLOAT_EQ(play.Volume, 0.8f);
    EXPECT_EQ(play.Group, "Se");
    EXPECT_DOUBLE_EQ(play.Time, start);
    EXPECT_NEAR(output_.Events()[1].Time, start + 0.5, 1e-9);
    EXPECT_EQ(play.ToString(), "Play Ok volume 0.8 group Se at 0.017");
}

TEST_F(AudioSourceTest, ADelayedSourceCountsAsPlayingWhileItWaitsAndIsHeardAfterTheDelay) {
    const double start = Now();
    source_->PlayDelayed(0.25f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    EXPECT_TRUE(output_.Events().empty());

    RunFor(0.25);
    ASSERT_EQ(Kinds(), std::vector{AudioEventKind::Play});
    EXPECT_NEAR(output_.Events()[0].Time, start + 0.25, 1e-9);
    RunFor(0.5);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_NEAR(output_.Events().back().Time, start + 0.75, 1e-9);
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilStopped) {
    source_->SetLoop(true);
    source_->Play();
    RunFor(1.25);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.25, 1e-5);
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector{AudioEventKind::Play, AudioEventKind::Stop}));
}

TEST_F(AudioSourceTest, APausedSourceIsNotPlayingAndResumesWhereItWas) {
    const double start = Now();
    source_->Play();
    RunFor(0.2);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    RunFor(1.0);
    EXPECT_NEAR(source_->time(), 0.2, 1e-6);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    RunFor(0.3);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector{AudioEventKind::Play, AudioEventKind::Pause, AudioEventKind::Resume,
                                    AudioEventKind::End}));
    // Heard for 0.5 s in all, the paused second between.
    EXPECT_NEAR(output_.Events().back().Time, start + 1.5, 1e-9);
}

TEST_F(AudioSourceTest, APauseDuringTheDelayKeepsTheRestOfIt) {
    const double start = Now();
    source_->PlayDelayed(0.5f);
    RunFor(0.2);
    source_->Pause();
    RunFor(1.0);
    source_->UnPause();
    EXPECT_TRUE(output_.Events().empty());  // nothing was heard, so nothing paused or resumed
    RunFor(0.3);
    ASSERT_EQ(Kinds(), std::vector{AudioEventKind::Play});
    EXPECT_NEAR(output_.Events()[0].Time, start + 1.5, 1e-9);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffOrChangingTheClipStops) {
    source_->Play();
    source_->gameObject().SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();  // refused while off
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(LogContains("cannot play a source that is switched off"));

    source_->gameObject().SetActive(true);
    source_->Play();
    source_->SetClip(std::make_shared<engine::AudioClip>("Cancel", 0.5f, 2, 44100));
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector{AudioEventKind::Play, AudioEventKind::Stop, AudioEventKind::Play,
                                    AudioEventKind::Stop}));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlaysAndVolumesStayWithinZeroToOne) {
    source_->SetClip(nullptr);
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(output_.Events().empty());

    for (auto [set, kept] :
         std::vector<std::pair<float, float>>{{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}}) {
        source_->SetVolume(set);
        EXPECT_EQ(source_->volume(), kept) << set;
    }
}

TEST_F(AudioSourceTest, TheLatestOutputHearsUntilItGoes) {
    {
        AudioOutput inner;
        EXPECT_EQ(AudioOutput::Current(), &inner);
        source_->Play();
        EXPECT_EQ(inner.Events().size(), 1u);
    }
    EXPECT_EQ(AudioOutput::Current(), &output_);
    EXPECT_TRUE(output_.Events().empty());
}

}  // namespace
}  // namespace audio
