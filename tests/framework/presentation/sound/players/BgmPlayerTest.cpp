/*
 * Checks the life of a music track in BgmPlayer: starting, looping, fading into another track,
 * pausing, resuming and stopping. One track is heard at a time, so playing a different key first
 * fades the current one out, while a paused track is dropped at once. The tests watch three things
 * together: the clips now playing, the recorded events and the number of rented sources. The last
 * of these shows that a replaced or stopped track does not keep its source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/presentation/sound/SourceType.h"
#include "framework/presentation/sound/players/BgmPlayer.h"
#include "tests/framework/presentation/sound/SoundFixture.h"

namespace Dravo::Audio {
namespace {

using Testing::SoundTest;
using Kind = audio::AudioEventKind;
using BgmEnum = SourceType::BgmEnum;

class BgmPlayerTest : public SoundTest {
protected:
    BgmPlayer& Music() { return Manager().BgmPlayer(); }
    // Goes by isPlaying, so a paused track is left out although its source is still rented.
    std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (audio::AudioSource* source : Sources("Bgm(QX)", true))
            if (source->isPlaying()) clips.push_back(source->clip()->name());
        return clips;
    }
};

TEST_F(BgmPlayerTest, ATrackStartsAtOnceLoopingAndTheSameKeyPlaysOn) {
    Music().Play(BgmEnum::Home_Main, 0.9f);
    ASSERT_EQ(Playing(), std::vector<std::string>{"Home_Main"});
    EXPECT_TRUE(Sources("Bgm(QX)", true)[0]->loop());
    // Without looping the clip would have ended by now, and the second Play would have to start it
    // again. The single Play event and the absence of a Stop show that the same key leaves a
    // running track alone.
    RunFor(61);  // past the clip's 60 s
    Music().Play(BgmEnum::Home_Main, 0.9f);
    RunFrames(60);
    EXPECT_EQ(Playing(), std::vector<std::string>{"Home_Main"});
    EXPECT_EQ(Count(Kind::Play, "Home_Main"), 1u);
    EXPECT_EQ(Count(Kind::Stop, "Home_Main"), 0u);
}

TEST_F(BgmPlayerTest, AnotherKeyFadesTheTrackOutBeforeTheNextStarts) {
    Music().Play(BgmEnum::Home_Main, 0.9f);
    RunFrames(1);
    Music().Play(BgmEnum::Title_Main, 0.9f);
    // During the fade the old track still holds the rented source, so the first source is
    // Home_Main even though Title_Main has been requested.
    audio::AudioSource* home = Sources("Bgm(QX)", true)[0];

    std::vector<float> volumes;
    int frames = 0;
    // The frame limit, twice the expected fade, ends the loop if the next track never starts.
    while (Count(Kind::Play, "Title_Main") == 0 && frames < 120) {
        RunFrames(1);
        ++frames;
        if (home->isPlaying()) volumes.push_back(home->volume());
    }
    // 0.9 a second from 1 down to below 0.1: about a second.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    // Sorted when read backwards means the volume never rises from one frame to the next.
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    // The volume is recorded only while the track plays. The frame that takes it below 0.1 also
    // stops it, so the last recorded value is still at least 0.1.
    EXPECT_GE(volumes.back(), 0.1f);

    const std::vector<audio::AudioEvent>& events = output_.Events();
    // Play of Home_Main, its Stop, then Play of Title_Main. The fade itself adds no events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].Kind, Kind::Stop);
    EXPECT_EQ(events[1].Clip, "Home_Main");
    EXPECT_LT(events[1].Volume, 0.1f);
    EXPECT_EQ(events[2].Clip, "Title_Main");
    EXPECT_EQ(events[2].Time, events[1].Time);  // in the frame the fade ends
    EXPECT_EQ(Playing(), std::vector<std::string>{"Title_Main"});
    EXPECT_EQ(Rented("Bgm(QX)"), 1u);
}

TEST_F(BgmPlayerTest, PlayingThePausedKeyStartsItAgainFromTheBeginning) {
    Music().Play(BgmEnum::Home_Main, 0.9f);
    RunFor(2);
    Music().Pause();
    EXPECT_TRUE(Playing().empty());
    Music().Play(BgmEnum::Home_Main, 0.9f);
    ASSERT_EQ(Playing(), std::vector<std::string>{"Home_Main"});
    EXPECT_EQ(Sources("Bgm(QX)", true)[0]->time(), 0.0f);
    // The restart does not leave the paused source rented beside a new one.
    EXPECT_EQ(Rented("Bgm(QX)"), 1u);
}

TEST_F(BgmPlayerTest, ANewTrackAfterAPauseReleasesThePausedOneSoResumePlaysOnlyOne) {
    Music().Play(BgmEnum::Home_Main, 0.9f);
    RunFor(1);
    Music().Pause();
    Music().Play(BgmEnum::Title_Main, 0.9f);  // nothing plays, so no fade
    EXPECT_EQ(Playing(), std::vector<std::string>{"Title_Main"});
    EXPECT_EQ(Rented("Bgm(QX)"), 1u);

    // Resume finds nothing paused: Home_Main was stopped when the new track began. Had it been
    // kept, two tracks would now sound together.
    Music().Resume();
    RunFrames(1);
    EXPECT_EQ(Playing(), std::vector<std::string>{"Title_Main"});
    EXPECT_EQ(Count(Kind::Resume, "Home_Main"), 0u);
    EXPECT_EQ(Count(Kind::Stop, "Home_Main"), 1u);
}

TEST_F(BgmPlayerTest, PauseAndResumeKeepTheTrackWhereItWas) {
    Music().Play(BgmEnum::Akiba_Main, 0.9f);
    RunFor(1.5);
    Music().Pause();
    RunFor(3);
    Music().Resume();
    ASSERT_EQ(Playing(), std::vector<std::string>{"Akiba_Main"});
    // The 3 seconds spent paused do not count: the position is 1.5, not 4.5.
    EXPECT_NEAR(Sources("Bgm(QX)", true)[0]->time(), 1.5, 1e-5);
}

TEST_F(BgmPlayerTest, FadesAndStopsOfTracksThatAreNotThereAreReported) {
    // A known key that is not playing and a key without a track give different messages, the
    // latter ending with the key. None of these calls throws.
    Music().FadeOut(BgmEnum::Title_Main, 0.9f);
    Music().Play(BgmEnum::None, 0.9f);
    Music().FadeOut("Nothing", 0.9f);
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"曲が再生されていません", "指定されたBGMがありませんNone",
                                        "指定されたBGMがありませんNothing"}));
}

TEST_F(BgmPlayerTest, FadeOutOfEverythingEndsWithNothingRentedAndStopIsAtOnce) {
    Music().Play(BgmEnum::Home_Main, 0.9f);
    Music().FadeOut(0.9f);
    // At 0.9 a second the fade from 1 to 0.1 takes one second, so 1.1 seconds is just enough for
    // it to finish.
    RunFor(1.1);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Rented("Bgm(QX)"), 0u);

    Music().Play(BgmEnum::Home_Main, 0.9f);
    Music().Stop();
    EXPECT_EQ(Rented("Bgm(QX)"), 0u);
    // One Stop from the end of the fade and one from the direct call, which gives the source back
    // without running a frame.
    EXPECT_EQ(Count(Kind::Stop, "Home_Main"), 2u);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Dravo::Audio
