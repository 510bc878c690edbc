/*
 * Checks sound effects in SePlayer: the limit on how many copies of one effect may sound together,
 * delayed starts, unknown keys and stopping. A play beyond the limit is refused and logged as
 * MAX_DUPLICATE_SIZE rather than cutting off an earlier one. Ended effects free their place when
 * the same effect is played again, so the tests compare recorded events with rented sources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/reflection/EnumEntry.h"
#include "framework/presentation/sound/SourceType.h"
#include "framework/presentation/sound/players/SePlayer.h"
#include "tests/framework/presentation/sound/SoundFixture.h"

namespace Dravo::Audio {
namespace {

using Testing::SoundTest;
using Kind = audio::AudioEventKind;
using SeEnum = SourceType::SeEnum;

TEST_F(SoundTest, EachEffectSoundsUpToItsDuplicateSizeAtOnce) {
    for (const SeEnum effect :
         {SeEnum::Ok, SeEnum::Cancel, SeEnum::Select, SeEnum::WindowOpen, SeEnum::TapPunch, SeEnum::Start}) {
        const std::string key = EnumName(effect);
        SCOPED_TRACE(key);
        ClearLog();
        // Six plays with no frame between them, so none can end: five are heard and the sixth is
        // refused, giving exactly one message per effect.
        for (int i = 0; i < 6; ++i) Manager().SePlayer().Play(effect, 0);
        EXPECT_EQ(Count(Kind::Play, key), 5u);
        EXPECT_EQ(LogTexts(engine::LogType::Error), std::vector<std::string>{"MAX_DUPLICATE_SIZE"});
    }
    // Each through its row's group, at its volume.
    const audio::AudioEvent& first = output_.Events().front();
    EXPECT_EQ(first.Group, "Se");
    EXPECT_FLOAT_EQ(first.Volume, 0.8f);
    // Six effects with five copies each. The limit counts per effect, so one that is full does not
    // keep the others from playing.
    EXPECT_EQ(Rented("Se(QX)"), 30u);
}

TEST_F(SoundTest, AnEffectThatHasEndedMakesRoomForTheNextPlay) {
    for (int i = 0; i < 6; ++i) {
        Manager().SePlayer().Play(SeEnum::Ok, 0);
        // Long enough for the effect to end before the next round, so six plays pass under a limit
        // of five.
        RunFor(0.5);
    }
    EXPECT_EQ(Count(Kind::Play, "Ok"), 6u);
    EXPECT_EQ(Count(Kind::End, "Ok"), 6u);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
    // Given back lazily: the last one stays rented until the row plays again.
    EXPECT_EQ(Rented("Se(QX)"), 1u);
}

TEST_F(SoundTest, ADelayedEffectIsHeardAfterItsDelayAndHoldsItsPlaceMeanwhile) {
    // With room for one copy, the delayed play alone fills the limit.
    DuplicateSize = 1;
    const double start = GetEngine().clock().UnscaledTime;
    Manager().SePlayer().Play(SeEnum::Start, 0.25f);
    // Refused although nothing is audible yet: the place is taken when Play is called, not when
    // the sound begins.
    Manager().SePlayer().Play(SeEnum::Start, 0);
    EXPECT_TRUE(LogContains("MAX_DUPLICATE_SIZE"));
    RunFor(0.25);
    ASSERT_EQ(Count(Kind::Play, "Start"), 1u);
    // The delay is measured on the unscaled clock, and the event carries the moment the sound
    // began.
    EXPECT_NEAR(output_.Events().front().Time, start + 0.25, 1e-9);
}

TEST_F(SoundTest, AnEffectKeyNotInTheTableIsLoggedAndStopReturnsEverySource) {
    // Keys are case sensitive: the table has Ok, not ok. The message ends with the key as it was
    // given, and nothing is played.
    Manager().SePlayer().Play("ok", 0);
    EXPECT_EQ(LogTexts(engine::LogType::Error), std::vector<std::string>{"指定されたSEがありませんok"});
    EXPECT_TRUE(output_.Events().empty());

    Manager().SePlayer().Play(SeEnum::Ok, 0);
    Manager().SePlayer().Play(SeEnum::Cancel, 0);
    Manager().SePlayer().Stop();
    EXPECT_EQ(Rented("Se(QX)"), 0u);
    EXPECT_EQ(Count(Kind::Stop, "Ok") + Count(Kind::Stop, "Cancel"), 2u);
}

}  // namespace
}  // namespace Dravo::Audio
