/*
 * Checks when scheduled work runs, within a frame and across frames, and when the scheduler lets
 * go of what the work holds. Most tests drive frames through a FrameDriver and let callbacks write
 * to a log or counter, which is compared after each run. Ownership is watched through a weak
 * pointer to a value captured by the callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rx/schedulers/FrameScheduler.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::FrameDriver;

TEST(FrameSchedulerTest, PhasesRunTheirWorkInTheDocumentedOrder) {
    FrameDriver driver;
    auto& scheduler = driver.Scheduler();
    std::string log;
    // Registered in an order unlike the expected one, so the log reflects the phases and not the
    // order of the calls. Both timers are due at 0.01 s, within the first frame of 1/60 s.
    auto a = scheduler.Every(FramePhase::EndOfFrame, [&] { log += "end "; });
    auto b = scheduler.At(0.01, TimeKind::Scaled, [&] { log += "timer "; });
    auto c = scheduler.At(0.01, TimeKind::Unscaled, [&] { log += "real-timer "; });
    auto d = scheduler.AtFrame(1, FramePhase::Update, [&] { log += "frame "; });
    auto e = scheduler.Every(FramePhase::LateUpdate, [&] { log += "late "; });
    auto f = scheduler.Every(FramePhase::Update, [&] { log += "update "; });
    driver.RunFrame([&] { log += "components "; });
    EXPECT_EQ(log, "components update frame timer real-timer late end ");
}

TEST(FrameSchedulerTest, TimersCatchUpInDueOrderWithinOneFrame) {
    FrameDriver driver;
    auto& scheduler = driver.Scheduler();
    // A 5 ms period offset by 1 ms, so no tick falls on a frame boundary.
    std::vector<std::int64_t> ticksPerFrame;
    std::vector<double> dues;
    int ticks = 0;
    // Each tick schedules the next from inside its own callback, so catching up depends on timers
    // added while timers run. The due time is computed from the tick count and not summed up,
    // which keeps rounding errors from growing: after four ticks the next is due at 0.021 s, in
    // the second frame.
    std::function<void(double)> schedule = [&](double due) {
        // Dropping the returned pointer does not cancel the work. The due time is captured by
        // value because the parameter is gone when the callback runs.
        auto work = scheduler.At(due, TimeKind::Scaled, [&, due] {
            dues.push_back(due);
            ++ticks;
            schedule(0.001 + ticks * 0.005);
        });
        (void)work;
    };
    schedule(0.001);
    for (int frame = 0; frame < 60; ++frame) {
        const int before = ticks;
        driver.RunFrame();
        ticksPerFrame.push_back(ticks - before);
    }
    // The last tick within the 60 frames, or one second, is due at 0.001 + 199 * 0.005 = 0.996 s,
    // which makes 200.
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(ticksPerFrame[0], 4);  // 1, 6, 11, 16 ms by 16.7 ms
    EXPECT_EQ(ticksPerFrame[1], 3);  // 21, 26, 31 ms by 33.3 ms
    for (auto n : ticksPerFrame) EXPECT_TRUE(n == 3 || n == 4);
    EXPECT_TRUE(std::is_sorted(dues.begin(), dues.end()));
}

TEST(FrameSchedulerTest, ATimerOfWholeFramesFiresOnTimeWhateverFrameStartsIt) {
    // 0.1 s is six frames at 1/60 s: started in any frame, it fires exactly six frames later.
    FrameDriver driver;
    int late = 0;
    // Many start frames are tried because rounding in Time + 0.1 could put some due times just
    // past the sixth frame and delay them by one.
    for (int start = 0; start < 600; ++start) {
        std::int64_t firedAt = -1;
        const double due = driver.Clock().Time + 0.1;
        auto work = driver.Scheduler().At(due, TimeKind::Scaled, [&] { firedAt = driver.Frame(); });
        const std::int64_t startFrame = driver.Frame();
        driver.RunFrames(6);
        if (firedAt != startFrame + 6) ++late;
        // A timer that has not fired would otherwise write to firedAt after this iteration has
        // ended.
        work->Cancel();
    }
    EXPECT_EQ(late, 0);
}

TEST(FrameSchedulerTest, WorkAddedDuringAPhaseWaitsForItsNextRunButDueTimersDoNot) {
    FrameDriver driver;
    auto& scheduler = driver.Scheduler();
    std::string log;
    ScheduledWorkPtr inner, innerFrame, innerTimer;
    auto outer = scheduler.AtFrame(1, FramePhase::Update, [&] {
        log += "outer ";
        inner = scheduler.Every(FramePhase::Update, [&] { log += "every "; });
        // Frame 1 is the current frame and its Update is already running, so this work is not lost
        // but runs in the Update of frame 2.
        innerFrame = scheduler.AtFrame(1, FramePhase::Update, [&] { log += "same-frame "; });
        // Timers run after the frame work of Update, as the first test shows, so one that is
        // already due still runs in this frame.
        innerTimer = scheduler.At(0, TimeKind::Scaled, [&] { log += "due-timer "; });
    });
    driver.RunFrame();
    EXPECT_EQ(log, "outer due-timer ");
    driver.RunFrame();
    EXPECT_EQ(log, "outer due-timer every same-frame ");
}

TEST(FrameSchedulerTest, CancelReleasesWhatTheWorkHoldsAtOnceOrWhenItsRunReturns) {
    FrameDriver driver;
    auto& scheduler = driver.Scheduler();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto timer = scheduler.At(100, TimeKind::Scaled, [held] {});
    ScheduledWorkPtr self;
    // self is captured by reference because it is assigned only after Every returns; a copy would
    // hold the empty pointer.
    self = scheduler.Every(FramePhase::Update, [&, held] {
        ++*held;
        // The callback is still executing, so its captures have to survive until it returns.
        self->Cancel();  // from inside its own run
    });
    held.reset();
    EXPECT_EQ(scheduler.PendingCount(), 2u);
    driver.RunFrame();
    EXPECT_EQ(scheduler.PendingCount(), 1u);
    // The cancelled callback has released its copy, and the timer's copy alone keeps the value
    // alive.
    EXPECT_FALSE(watch.expired());
    timer->Cancel();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(FrameSchedulerTest, DestroyingTheSchedulerCancelsPendingWork) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    ScheduledWorkPtr work;
    {
        FrameScheduler scheduler;
        work = scheduler.Every(FramePhase::Update, [held] {});
        held.reset();
        EXPECT_EQ(FrameScheduler::Current(), nullptr);
        // Declared after the scheduler and so destroyed before it, which clears Current while the
        // scheduler still exists.
        FrameScheduler::Installation install(scheduler);
        EXPECT_EQ(FrameScheduler::Current(), &scheduler);
    }
    EXPECT_EQ(FrameScheduler::Current(), nullptr);
    EXPECT_TRUE(work->IsCancelled());
    // The work object is still held here, yet its callback and captures are gone, so cancelling
    // releases them without waiting for the last pointer.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace rx
