/*
 * Time-based sources are driven here by a simulated frame loop, and the tests check on which frame
 * each signal arrives. A FrameDriver must exist before Subscribe, because these sources look up
 * the current scheduler then and fail without one. Recorded text is prefixed with the frame
 * number, and the scheduler's pending count shows whether finished or disposed work was really
 * removed. One table of factories serves the firing, cancelling and no-scheduler tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/observables/FromCoroutine.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Take.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::FrameDriver;
using testing::FrameRecorder;

struct TimeCase {
    const char* name;
    // A factory rather than a ready stream, so that each test builds its source afresh under its
    // own driver.
    std::function<Observable<Unit>()> make;
    int frames;
    const char* expected;  // "frame:value" as seen, frame 0 being inside Subscribe
};

// Delays sit just below a frame boundary to avoid rounding doubts. Frame 29 is at 0.483 s and
// frame 30 at 0.5 s, so 0.49 fires on 30. With a start of 0.049 and a period of 0.05, ticks fall
// due at 0.049, 0.099 and 0.149 s and are seen on frames 3, 6 and 9. A zero delay still waits for
// frame 1.
const TimeCase kTimeCases[] = {
    {"Timer", [] { return Timer(0.49).AsUnitObservable(); }, 40, "30:u,30:|"},
    {"Timer zero", [] { return Timer(0).AsUnitObservable(); }, 3, "1:u,1:|"},
    {"Timer period", [] { return Timer(0.049, 0.05).Take(3).AsUnitObservable(); }, 20, "3:u,6:u,9:u,9:|"},
    {"Interval", [] { return Interval(0.049).Take(2).AsUnitObservable(); }, 20, "3:u,6:u,6:|"},
    {"Interval unscaled", [] { return Interval(0.049, TimeKind::Unscaled).Take(1).AsUnitObservable(); }, 20,
     "3:u,3:|"},
    {"TimerFrame", [] { return TimerFrame(3).AsUnitObservable(); }, 5, "3:u,3:|"},
    {"NextFrame", [] { return NextFrame(); }, 5, "1:u,1:|"},
    {"EveryUpdate", [] { return EveryUpdate().Take(2).AsUnitObservable(); }, 5, "1:u,2:u,2:|"},
    {"EveryEndOfFrame", [] { return EveryEndOfFrame().Take(2).AsUnitObservable(); }, 5, "1:u,2:u,2:|"},
};

TEST(TimeFactoriesTest, FireOnTheFramesTheirClockReaches) {
    for (const auto& c : kTimeCases) {
        FrameDriver driver;
        FrameRecorder<Unit> seen(driver);
        // The handle has to stay in a variable: letting it go would dispose the subscription
        // before any frame runs.
        auto s = c.make().Subscribe(seen.AsObserver());
        driver.RunFrames(c.frames);
        EXPECT_EQ(seen.Text(), c.expected) << c.name;
        EXPECT_EQ(driver.Scheduler().PendingCount(), 0u) << c.name;
    }
}

TEST(TimeFactoriesTest, DisposingCancelsTheScheduledWork) {
    for (const auto& c : kTimeCases) {
        FrameDriver driver;
        FrameRecorder<Unit> seen(driver);
        auto s = c.make().Subscribe(seen.AsObserver());
        EXPECT_GT(driver.Scheduler().PendingCount(), 0u) << c.name;
        s.Dispose();
        EXPECT_EQ(driver.Scheduler().PendingCount(), 0u) << c.name;
        // Running the same number of frames as the firing test shows that nothing is delivered
        // late after disposal.
        driver.RunFrames(c.frames);
        EXPECT_EQ(seen.Text(), "") << c.name;
    }
}

TEST(TimeFactoriesTest, SubscribingWithoutASchedulerFailsClearly) {
    // Holds only while no FrameDriver is alive, since a driver installs its scheduler for its
    // whole lifetime.
    ASSERT_EQ(FrameScheduler::Current(), nullptr);
    for (const auto& c : kTimeCases)
        EXPECT_THROW(c.make().Subscribe([](Unit) {}).Detach(), lang::InvalidOperationException) << c.name;
    auto routine = FromCoroutine([] { return CoroutineStep([] { return false; }); });
    EXPECT_THROW(routine.Subscribe([](Unit) {}).Detach(), lang::InvalidOperationException);
}

TEST(TimeFactoriesTest, AFiveMillisecondIntervalCatchesUpWithinEachFrame) {
    FrameDriver driver;
    std::vector<std::int64_t> values;
    // Offset by 1 ms so that no tick falls on a frame boundary: ticks at 1, 6, 11... ms.
    auto s = Timer(0.001, 0.005).Subscribe([&](std::int64_t v) { values.push_back(v); });
    // Frame 1 ends at about 16.7 ms, so the ticks at 1, 6, 11 and 16 ms are delivered together.
    driver.RunFrame();
    EXPECT_EQ(values, (std::vector<std::int64_t>{0, 1, 2, 3}));
    // Sixty frames make 1000 ms; the last tick due is 1 + 5 * 199 = 996 ms, which gives 200 values
    // numbered 0 to 199.
    driver.RunFrames(59);
    ASSERT_EQ(values.size(), 200u);
    EXPECT_EQ(values.back(), 199);
}

TEST(TimeFactoriesTest, ScaledTimersStopWithTheTimeScaleAndUnscaledOnesDoNot) {
    FrameDriver driver;
    FrameRecorder<std::int64_t> scaled(driver), unscaled(driver);
    auto a = Timer(0.09).Subscribe(scaled.AsObserver());
    auto b = Timer(0.09, TimeKind::Unscaled).Subscribe(unscaled.AsObserver());
    // Scaled time stands still for ten frames while unscaled time passes 0.09 s on frame 6. Once
    // the scale is back to 1, the scaled timer needs its own six frames and fires on 16.
    driver.SetTimeScale(0);
    driver.RunFrames(10);
    EXPECT_EQ(scaled.Text(), "");
    EXPECT_EQ(unscaled.Text(), "6:0,6:|");
    driver.SetTimeScale(1);
    driver.RunFrames(6);
    EXPECT_EQ(scaled.Text(), "16:0,16:|");
}

TEST(TimeFactoriesTest, ACoroutineStepsOncePerFrameFromInsideSubscribe) {
    FrameDriver driver;
    FrameRecorder<Unit> seen(driver);
    std::vector<std::int64_t> stepFrames;
    auto routine = FromCoroutine([&] {
        // The counter is created inside the factory, so it belongs to one run of the coroutine.
        auto step = std::make_shared<int>(0);
        return CoroutineStep([&, step] {
            stepFrames.push_back(driver.Frame());
            // Returning false ends the routine: the third step, on frame 2, does so, and that is
            // when the unit and the completion appear.
            return ++*step < 3;
        });
    });
    auto s = routine.Subscribe(seen.AsObserver());
    driver.RunFrames(5);
    EXPECT_EQ(stepFrames, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(seen.Text(), "2:u,2:|");
    EXPECT_EQ(driver.Scheduler().PendingCount(), 0u);
}

TEST(TimeFactoriesTest, ACoroutineEndsByDisposalErrorOrItsOwnCompletion) {
    FrameDriver driver;
    int steps = 0;
    auto forever = FromCoroutine([&] { return CoroutineStep([&] { return ++steps > 0; }); });
    auto s = forever.Subscribe([](Unit) {});
    driver.RunFrames(2);
    s.Dispose();
    driver.RunFrames(2);
    // One step inside Subscribe plus one in each of two frames; the two frames after disposal add
    // none.
    EXPECT_EQ(steps, 3);

    FrameRecorder<int> failed(driver);
    auto failing = FromCoroutine<int>([](Observer<int> o) {
        // The driver is at frame 4 here. The first step emits 0 on subscribing; the second, on
        // frame 5, emits 1 and then throws, which becomes the stream's error.
        return CoroutineStep([o, n = 0]() mutable {
            o.OnNext(n);
            if (++n == 2) throw lang::TimeoutException("slow");
            return true;
        });
    });
    auto f = failing.Subscribe(failed.AsObserver());
    driver.RunFrames(3);
    EXPECT_EQ(failed.Text(), "4:0,5:1,5:#slow");

    FrameRecorder<int> own(driver);
    auto ending = FromCoroutine<int>([](Observer<int> o) {
        return CoroutineStep([o] {
            o.OnNext(7);
            o.OnCompleted();
            // The step asks to continue, but its own OnCompleted has already ended the stream, so
            // no further step stays scheduled.
            return true;
        });
    });
    auto e = ending.Subscribe(own.AsObserver());
    EXPECT_EQ(own.Text(), "7:7,7:|");
    EXPECT_EQ(driver.Scheduler().PendingCount(), 0u);
}

}  // namespace
}  // namespace rx
