/*
 * Checks how the heart gauge turns a character record into fills, texts and animations, and how
 * its action counter shows used actions. Most gauge tests show a record, subscribe to one of the
 * gauge's streams and run frames until it yields, comparing the display before and after. Timing
 * is counted in frames of 1/60 s: the fill waits 1.5 s and then takes sixty ticks 0.01 s apart.
 * The counter tests read the visibility and alpha of the marks directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/story/gauge/HeartGaugeFixture.h"

namespace Selvora::Scripts::Ui {
namespace {

using Testing::HeartGaugeTest;

// What the stream under test delivered.
struct Yield {
    // Set by a delivered value, separately from completion, so a stream that completes without
    // delivering anything can be told apart.
    bool yielded = false;
    bool completed = false;
};

class SelvoraHeartGaugeTest : public HeartGaugeTest {
protected:
    // The callbacks keep a reference to `yield`, so it must outlive the subscription. The tests
    // declare it before the returned Disposable, which is therefore destroyed first.
    rx::Disposable Watch(const rx::Observable<rx::Unit>& stream, Yield& yield) {
        return stream.Subscribe([&yield](rx::Unit) { yield.yielded = true; }, [&yield] { yield.completed = true; });
    }
    // Frames from now until `yield` is set; -1 if not within `limit`.
    int FramesUntil(const Yield& yield, int limit = 400) {
        // The flag is tested before a frame is run, so a stream that has already yielded gives 0.
        for (int frames = 0; frames <= limit; ++frames) {
            if (yield.yielded) return frames;
            RunFrames(1);
        }
        return -1;
    }
};

// A fill is (value - lower) / (upper - lower): contribution gives (70 - 40) / 60 = 0.5 and
// favorability (45 - 20) / 100 = 0.25.
TEST_F(SelvoraHeartGaugeTest, ShowingACharacterFillsEachGaugeFromThePreviousStepsThreshold) {
    Show(2, 70, 45);  // contribution 40..100 at 70; affection 20..120 at 45
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 0.5f);
    EXPECT_EQ(point.text->text(), "50 %");
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 0.25f);
    EXPECT_EQ(love.text->text(), "25 %");
    EXPECT_FALSE(point.animator->GetBool("IsOver"));
    // The bases hold the record's full values, not the part above the lower threshold.
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 70);
    EXPECT_EQ(gauge->_baseFavorabilityRating, 45);

    // The first step has no previous one: its lower threshold is 0.
    Show(1, 10, 5);
    // With 0 as the lower threshold, 10 of 40 and 5 of 20 both make a quarter.
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 0.25f);
}

TEST_F(SelvoraHeartGaugeTest, AddingPastTheTopFillsToMaxSetsTheFlagAndFullAndTheBaseTakesTheWholeDelta) {
    Show(2, 70, 45);
    Yield yield;
    // 70 + 50 passes the step's 100. NoDelta leaves the other gauge out altogether, which differs
    // from a delta of 0.
    auto watching = Watch(gauge->GetGaugeValuesAsObservable(50, SelvoraHeartGauge::NoDelta), yield);
    RunFrames(1);
    EXPECT_TRUE(InState(point, "Get"));
    EXPECT_TRUE(InState(love, "Normal"));

    // The fill completes 1.5 s + 0.59 s after the call: never earlier.
    const int frames = FramesUntil(yield);
    ASSERT_GT(frames, 0);
    // One frame ran before the counting began, hence the + 1. The first tick falls at 1.50 s and
    // the sixtieth at 2.09 s, which is 125.4 frames.
    EXPECT_GE(frames + 1, 126);  // 2.09 s is between frames 125 and 126
    EXPECT_TRUE(yield.completed);
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 1.0f);
    EXPECT_EQ(point.text->text(), "MAX");
    EXPECT_TRUE(point.animator->GetBool("IsOver"));
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 120);  // 50 added although only 30 showed
    EXPECT_EQ(gauge->_baseFavorabilityRating, 45);
    // Gives the animator time to take up the trigger; "Full" lasts 18 frames, so it is still
    // playing.
    RunFrames(2);
    EXPECT_TRUE(InState(point, "Full"));
    // The affection gauge was left alone.
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 0.25f);
    EXPECT_TRUE(InState(love, "Normal"));
}

TEST_F(SelvoraHeartGaugeTest, TheFillWaitsOneAndAHalfSecondsThenRisesInSixtyTicksOfAHundredth) {
    Show(2, 70, 45);
    Yield yield;
    auto watching = Watch(gauge->GetGaugeValuesAsObservable(20, SelvoraHeartGauge::NoDelta), yield);
    // Frames after the call (1/60 s each) -> ticks taken by then (at 1.50, 1.51, ... s).
    struct Point {
        int frames;
        int ticks;
    };
    int ran = 0;
    // Frame 91 is at 1.517 s, after the ticks at 1.50 and 1.51; frame 118 is at 1.967 s, after 47
    // ticks. Frame 90 would fall exactly on the first tick, where rounding decides the result.
    for (const Point& p : {Point{89, 0}, Point{91, 2}, Point{118, 47}, Point{125, 59}, Point{126, 60}}) {
        // The table holds totals, so only the difference is run: 89, then 2, 27, 7 and 1.
        RunFrames(p.frames - ran);
        ran = p.frames;
        SCOPED_TRACE("after " + std::to_string(p.frames) + " frames");
        // 20 of the 60 left: each tick a sixtieth of 20.
        EXPECT_NEAR(point.fill->fillAmount(), (30.0 + 20.0 * p.ticks / 60) / 60, 1e-5);
        if (p.ticks < 60) {
            EXPECT_FALSE(yield.yielded);
        }
    }
    EXPECT_EQ(point.text->text(), "83 %");
    // The yield may come in the same frame as the last tick, so 0 is accepted.
    EXPECT_GE(FramesUntil(yield), 0);
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 90);
}

TEST_F(SelvoraHeartGaugeTest, AZeroDeltaStillPlaysGetAndTheWholeTiming) {
    Show(2, 70, 45);
    Yield yield;
    // 0 counts as a real delta here: only NoDelta keeps a gauge still.
    auto watching = Watch(gauge->GetGaugeValuesAsObservable(0, 10), yield);
    RunFrames(1);
    EXPECT_TRUE(InState(point, "Get"));
    EXPECT_TRUE(InState(love, "Get"));
    // 121 frames in all are about 2.02 s, still short of the last tick at 2.09 s.
    RunFrames(120);
    EXPECT_FALSE(yield.yielded);
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 0.5f);
    EXPECT_GE(FramesUntil(yield), 0);
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 0.5f);
    EXPECT_EQ(point.text->text(), "50 %");
    // 45 + 10 = 55, and (55 - 20) / 100 = 0.35.
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 0.35f);
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 70);
    EXPECT_EQ(gauge->_baseFavorabilityRating, 55);
}

TEST_F(SelvoraHeartGaugeTest, BothDeltasAtTheSmallestWholeNumberYieldAtOnceAndChangeNothing) {
    Show(2, 70, 45);
    Yield yield;
    auto watching =
        Watch(gauge->GetGaugeValuesAsObservable(SelvoraHeartGauge::NoDelta, SelvoraHeartGauge::NoDelta), yield);
    // No frame has run since subscribing, so the value must arrive during Subscribe itself.
    EXPECT_TRUE(yield.yielded);
    EXPECT_TRUE(yield.completed);
    // 200 frames outlast the whole fill timing, so a late animation or change would show up.
    RunFrames(200);
    EXPECT_TRUE(InState(point, "Normal"));
    EXPECT_TRUE(InState(love, "Normal"));
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 0.5f);
    EXPECT_EQ(gauge->_baseDegreeOfContribution, 70);
    EXPECT_EQ(gauge->_baseFavorabilityRating, 45);
}

TEST_F(SelvoraHeartGaugeTest, ASpanOfZeroReadsFullWithoutDividing) {
    // Lower and upper thresholds are equal, 100 and 100 or 120 and 120, so the usual formula would
    // be 0 / 0.
    Show(3, 100, 120);  // step 3 has the thresholds of step 2
    EXPECT_FLOAT_EQ(point.fill->fillAmount(), 1.0f);
    EXPECT_EQ(point.text->text(), "MAX");
    EXPECT_TRUE(point.animator->GetBool("IsOver"));
    EXPECT_EQ(love.text->text(), "MAX");

    Yield yield;
    // Adding to a full gauge still has to yield, and the display must stay at its maximum.
    auto watching = Watch(gauge->GetGaugeValuesAsObservable(5, 5), yield);
    EXPECT_GE(FramesUntil(yield), 0);
    EXPECT_EQ(point.text->text(), "MAX");
    EXPECT_FLOAT_EQ(love.fill->fillAmount(), 1.0f);
}

TEST_F(SelvoraHeartGaugeTest, TheOpeningAnimationSkipsAGaugeWithNothingGainedInItsStep) {
    // Contribution is 40 - 40 = 0 into the step, favorability 45 - 20 = 25, so only the second
    // gauge has something to open with.
    Show(2, 40, 45);  // contribution at its step's lower threshold
    Yield yield;
    auto watching = Watch(gauge->GaugeUpdateAsObservable(), yield);
    RunFrames(1);
    EXPECT_TRUE(InState(point, "Normal"));
    EXPECT_TRUE(InState(love, "Start"));
    EXPECT_GE(FramesUntil(yield), 0);
    // The yield comes no earlier than the end of "Start", which leads back to "Normal".
    EXPECT_TRUE(InState(love, "Normal"));
}

// ---- the action counter

struct Marks {
    // True only if both the mark and its base are active.
    bool active[4];
    float alpha[4];
};

TEST_F(SelvoraHeartGaugeTest, TheCounterShowsTheSlotsUpToTheMaximumAndHidesTheUsedMarks) {
    gauge->UpdateCounter(1);
    // Takes a snapshot, so it has to be called again after each change to the counter.
    auto marks = [this] {
        Marks m{};
        for (int i = 0; i < 4; ++i) {
            m.active[i] = counter->_imgCounts[i].Get()->gameObject().activeSelf() &&
                          counter->_imgBaseCounts[i].Get()->gameObject().activeSelf();
            m.alpha[i] = counter->_imgCounts[i].Get()->color().a;
        }
        return m;
    };
    Marks m = marks();
    EXPECT_TRUE(m.active[0] && m.active[1] && m.active[2]);
    // Three slots show before a maximum is set by the test, although four are wired.
    EXPECT_FALSE(m.active[3]);
    // A used mark is hidden through its alpha while its object stays active, so the slot keeps its
    // base.
    EXPECT_EQ(m.alpha[0], 0.0f);
    EXPECT_EQ(counter->_imgCounts[1].Get()->color(), engine::Color::white());
    EXPECT_EQ(counter->_imgCounts[2].Get()->color(), engine::Color::white());

    // With a maximum of 4 and 3 actions used, the fourth slot appears and holds the only visible
    // mark.
    counter->MaxActionCountProperty.SetValue(4);
    gauge->UpdateCounter(3);
    m = marks();
    EXPECT_TRUE(m.active[3]);
    EXPECT_EQ(m.alpha[2], 0.0f);
    EXPECT_EQ(m.alpha[3], 1.0f);
}

TEST_F(SelvoraHeartGaugeTest, ACounterTakesTheStoredActionCountWhenItStarts) {
    // Stored before the counter's first frame, because the value is picked up when it starts.
    engine::PlayerPrefs::SetInt(Settings::PrefKey::ActionCount, 2);
    engine::GameObject& object = engine::GameObject::Create("Counter2");
    auto* second = object.AddComponent<SelvoraActiveCounter>();
    // This counter has one mark and no bases, so a count of 2 also exceeds its list and must still
    // hide the mark it has.
    second->_imgCounts.emplace_back(engine::GameObject::Create("M", &object.transform()).AddComponent<ui::Image>());
    RunFrames(1);
    EXPECT_EQ(second->ActionCountProperty.Value(), 2);
    EXPECT_EQ(second->_imgCounts[0].Get()->color().a, 0.0f);
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
