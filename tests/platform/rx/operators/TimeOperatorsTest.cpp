/*
 * Checks in which frame the time-based operators let each notification through. A FrameDriver
 * advances the clock frame by frame and a FrameRecorder notes frame:item, so the expected texts
 * fix both content and timing. One table is played in full, then disposed while a value waits,
 * then subscribed without a scheduler, where it must fail. TimeInterval yields pairs and is tested
 * apart from the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/rx/operators/Delay.h"
#include "platform/rx/operators/DelayFrame.h"
#include "platform/rx/operators/Throttle.h"
#include "platform/rx/operators/TimeInterval.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::FrameDriver;
using testing::FrameRecorder;
using testing::Play;

// Plays a script per frame into a subject, during the components' Update of that frame.
struct TimedCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::map<int, const char*> script;  // frame -> items
    int frames;
    const char* expected;
};

// Completion is handled differently by the operators. Throttle sends the waiting value and ends in
// the same frame (2:2,2:|), while Delay and DelayFrame hold completion back like a value, so a |
// in frame 3 leaves Delay in frame 9. In all three an error drops what waits and passes in its own
// frame.
const TimedCase kCases[] = {
    // 0.09 s is 5.4 frames: a value of frame f passes in frame f + 6 when nothing follows.
    {"Throttle",
     [](auto s) { return s.Throttle(0.09); },
     {{1, "1"}, {2, "2"}, {3, "3"}, {12, "4"}},
     20,
     "9:3,18:4"},
    {"Throttle completion flushes",
     [](auto s) { return s.Throttle(0.09); },
     {{1, "1"}, {2, "2,|"}},
     20,
     "2:2,2:|"},
    {"Throttle error drops", [](auto s) { return s.Throttle(0.09); }, {{1, "1"}, {2, "#e"}}, 20, "2:#e"},
    // Shorter than a frame: each value is due before the next frame's value comes, so each
    // passes, in the next frame, however early in that frame the next one arrives.
    {"Throttle shorter than a frame",
     [](auto s) { return s.Throttle(0.01); },
     {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}},
     10,
     "2:1,3:2,4:3,5:4"},
    {"Throttle of one frame", [](auto s) { return s.Throttle(1.0 / 60); }, {{1, "1"}, {2, "2"}}, 10, "2:1,3:2"},
    {"Throttle unscaled", [](auto s) { return s.Throttle(0.09, TimeKind::Unscaled); }, {{1, "1"}}, 20, "7:1"},
    {"Delay", [](auto s) { return s.Delay(0.09); }, {{1, "1"}, {2, "2"}, {3, "|"}}, 20, "7:1,8:2,9:|"},
    {"Delay error is at once", [](auto s) { return s.Delay(0.09); }, {{1, "1"}, {2, "#e"}}, 20, "2:#e"},
    {"DelayFrame", [](auto s) { return s.DelayFrame(2); }, {{1, "1,2"}, {4, "3,|"}}, 10, "3:1,3:2,6:3,6:|"},
    {"DelayFrame error is at once",
     [](auto s) { return s.DelayFrame(2); },
     {{1, "1"}, {2, "#e"}},
     10,
     "2:#e"},
};

TEST(TimeOperatorsTest, ValuesPassOnTheFramesTheClockGives) {
    for (const auto& c : kCases) {
        // Created before subscribing, because these operators need a current scheduler at
        // Subscribe.
        FrameDriver driver;
        Subject<int> subject;
        FrameRecorder<int> seen(driver);
        auto s = c.apply(subject).Subscribe(seen.AsObserver());
        // Runs on past the last scripted frame, so that waiting values can fall due and unexpected
        // late ones would be recorded.
        for (int frame = 1; frame <= c.frames; ++frame) {
            driver.RunFrame([&] {
                if (auto it = c.script.find(frame); it != c.script.end()) Play(subject, it->second);
            });
        }
        EXPECT_EQ(seen.Text(), c.expected) << c.name;
        // Also shows that timers replaced by a newer value, as with 1 and 2 in the first Throttle
        // row, do not stay queued.
        EXPECT_EQ(driver.Scheduler().PendingCount(), 0u) << c.name;
    }
}

TEST(TimeOperatorsTest, DisposingCancelsWhatWaitsAndLetsTheSourceGo) {
    for (const auto& c : kCases) {
        FrameDriver driver;
        Subject<int> subject;
        FrameRecorder<int> seen(driver);
        auto s = c.apply(subject).Subscribe(seen.AsObserver());
        // No row passes this value on in the same frame; the shortest waits release it in frame 2.
        // Disposing right after this frame therefore finds a waiting value in every row.
        driver.RunFrame([&] { subject.OnNext(1); });
        s.Dispose();
        EXPECT_FALSE(subject.HasObservers()) << c.name;
        EXPECT_EQ(driver.Scheduler().PendingCount(), 0u) << c.name;
        // Gives a value that escaped the cancellation time to appear.
        driver.RunFrames(c.frames);
        EXPECT_EQ(seen.Text(), "") << c.name;
    }
}

TEST(TimeOperatorsTest, TimeIntervalGivesTheSecondsSinceThePreviousValue) {
    FrameDriver driver;
    Subject<int> subject;
    std::vector<std::pair<int, double>> seen;
    // Subscribing after frame 2 shows that the first interval counts from the subscription, not
    // from the clock's start. Value 1 comes in frame 6, four frames later, and value 2 in frame
    // 12, six frames after that.
    driver.RunFrames(2);
    auto s = subject.AsObservable().TimeInterval().Subscribe(
        [&](const TimeInterval<int>& item) { seen.emplace_back(item.Value, item.Interval); });
    driver.RunFrames(3);
    driver.RunFrame([&] { subject.OnNext(1); });
    driver.RunFrames(5);
    driver.RunFrame([&] { subject.OnNext(2); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 1);
    EXPECT_NEAR(seen[0].second, 4 * FrameDriver::Delta, 1e-9);
    EXPECT_NEAR(seen[1].second, 6 * FrameDriver::Delta, 1e-9);
}

TEST(TimeOperatorsTest, SubscribingWithoutASchedulerFailsClearly) {
    // A scheduler still installed from elsewhere would let the calls below succeed, so its absence
    // is asserted first.
    ASSERT_EQ(FrameScheduler::Current(), nullptr);
    Subject<int> subject;
    for (const auto& c : kCases)
        EXPECT_THROW(c.apply(subject).Subscribe([](int) {}).Detach(), lang::InvalidOperationException)
            << c.name;
    EXPECT_THROW(subject.AsObservable().TimeInterval().Subscribe([](const TimeInterval<int>&) {}).Detach(),
                 lang::InvalidOperationException);
    // A failed Subscribe must not leave an observer on the source.
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace rx
