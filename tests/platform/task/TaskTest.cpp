/*
 * Exercises the coroutine task itself: its lazy start, results and errors passing through
 * co_await, the rule of one consumer, waits on frames and scaled time, cancellation, and the fate
 * of frames nothing can resume. Small coroutines append to a shared log, so one comparison checks
 * both what ran and in which order. Where lifetimes matter, a counter shows how many coroutine
 * bodies are still alive. Tests that wait across frames create a FrameLoop first, since a Yield
 * without one is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Delay.h"
#include "platform/task/Task.h"
#include "tests/platform/task/FrameLoop.h"
#include "tests/platform/task/Probe.h"

namespace {

using task::Task;
using tasktest::FrameLoop;
using tasktest::Probe;

using Log = std::vector<std::string>;

Task<int> Number(Log& log, int value) {
    log.push_back("run " + std::to_string(value));
    co_return value;
}

Task<int> Sum(Log& log) {
    const int a = co_await Number(log, 1);
    const int b = co_await Number(log, 2);
    co_return a + b;
}

Task<void> Fail(Log& log) {
    log.push_back("fail");
    throw lang::FormatException("bad text");
    // Never reached, but it is what makes this function a coroutine. Without it the exception
    // would leave the call to Fail itself instead of being stored in the task.
    co_return;
}

Task<std::string> Catches(Log& log) {
    try {
        co_await Fail(log);
    } catch (const lang::FormatException& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "not caught";
}

Task<std::unique_ptr<int>> MoveOnly() { co_return std::make_unique<int>(7); }

// Takes the task by value, so this coroutine's frame owns it for as long as the wait lasts. The
// result goes out through into, which must outlive the wait.
template <typename T>
Task<void> Store(Task<T> source, std::optional<T>& into) {
    into = co_await std::move(source);
}

TEST(TaskTest, BodiesRunOnlyOnceStartedOrAwaited) {
    Log log;
    {
        // Created and dropped without a start, so "run 0" must not reach the log.
        Task<int> never = Number(log, 0);
        EXPECT_FALSE(never.IsStarted());
    }
    EXPECT_TRUE(log.empty());

    Task<int> sum = Sum(log);
    EXPECT_TRUE(log.empty());
    sum.Start();
    EXPECT_EQ(log, (Log{"run 1", "run 2"}));
    EXPECT_TRUE(sum.IsCompleted());
    sum.Start();  // started already: nothing runs again
    EXPECT_EQ(log.size(), 2u);

    std::optional<int> value;
    // The sum has already completed, so awaiting it hands over the stored 1 + 2 = 3 without
    // running the body again.
    Task<void> store = Store(std::move(sum), value);
    store.Start();
    EXPECT_EQ(value, 3);
}

TEST(TaskTest, ValuesAndErrorsPassThroughAwaits) {
    Log log;
    std::optional<std::string> text;
    Task<void> store = Store(Catches(log), text);
    store.Start();
    EXPECT_EQ(text, "caught bad text");
    EXPECT_FALSE(store.IsFaulted());

    // A unique_ptr can't be copied, so this compiles only while the result is moved all the way
    // from co_return to the optional.
    std::optional<std::unique_ptr<int>> owned;
    Task<void> move = Store(MoveOnly(), owned);
    move.Start();
    ASSERT_TRUE(owned && *owned);
    EXPECT_EQ(**owned, 7);

    Task<void> failing = Fail(log);
    failing.Start();
    EXPECT_TRUE(failing.IsCompleted());
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_FALSE(failing.IsCanceled());
    // The empty handler observes the error, which would otherwise count as unobserved.
    failing.Forget([](std::exception_ptr) {});
    EXPECT_THROW(Task<int>().Start(), lang::InvalidOperationException);
}

Task<void> AwaitTwice(Task<int>& shared, Log& log) {
    // The first await starts the task and uses up its result. The caller still holds the handle,
    // so the second await meets a valid but consumed task and must throw.
    log.push_back(std::to_string(co_await shared));
    try {
        co_await shared;
    } catch (const lang::InvalidOperationException&) {
        log.push_back("second await refused");
    }
}

Task<void> AwaitEmpty(Log& log) {
    try {
        co_await Task<int>();
    } catch (const lang::InvalidOperationException&) {
        log.push_back("empty refused");
    }
}

TEST(TaskTest, ATaskHasOneConsumer) {
    Log log;
    Task<int> shared = Number(log, 4);
    Task<void> twice = AwaitTwice(shared, log);
    twice.Start();
    Task<void> empty = AwaitEmpty(log);
    empty.Start();
    EXPECT_EQ(log, (Log{"run 4", "4", "second await refused", "empty refused"}));

    Task<int> forgotten = Number(log, 9);
    // Forget uses up the handle as well: the handle becomes invalid at once, and a second Forget
    // throws.
    forgotten.Forget();
    EXPECT_FALSE(forgotten.IsValid());
    EXPECT_THROW(forgotten.Forget(), lang::InvalidOperationException);
}

Task<void> Steps(FrameLoop& loop, Log& log, std::string name, int& alive) {
    Probe probe(alive);
    log.push_back(name + "0@" + std::to_string(loop.Frame()));
    co_await task::Yield();
    log.push_back(name + "1@" + std::to_string(loop.Frame()));
    co_await task::DelayFrame(2);
    log.push_back(name + "2@" + std::to_string(loop.Frame()));
    // Zero frames end without waiting, so this adds nothing to the half second that follows: a
    // logs step 2 in frame 3 and step 3 in frame 5.
    co_await task::DelayFrame(0);
    co_await task::Delay(0.5);
    log.push_back(name + "3@" + std::to_string(loop.Frame()));
}

TEST(TaskTest, WaitsResumeInFrameOrderAndTheirOwnStartOrder) {
    FrameLoop loop;
    Log log;
    int alive = 0;
    Task<void> a = Steps(loop, log, "a", alive);
    Task<void> b = Steps(loop, log, "b", alive);
    a.Start();
    loop.RunFrame();
    b.Start();
    EXPECT_EQ(log, (Log{"a0@0", "a1@1", "b0@1"}));
    loop.RunFrames(7);
    // a: yield to 1, frames 1+2 = 3, half a second from frame 3 (0.75 s) is 1.25 s = frame 5.
    // b: started in frame 1 after its Update: yield to 2, then 4, then 1.5 s = frame 6.
    EXPECT_EQ(log, (Log{"a0@0", "a1@1", "b0@1", "b1@2", "a2@3", "b2@4", "a3@5", "b3@6"}));
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

Task<void> Timed(FrameLoop& loop, double seconds, std::optional<std::int64_t>& frame) {
    co_await task::Delay(seconds);
    frame = loop.Frame();
}

TEST(TaskTest, DelaysEndInTheFirstFrameThatReachesThemOnTheScaledClock) {
    struct Case {
        double Seconds;
        std::int64_t Frame;
    };
    // Frame n ends at n / 4 s; every delay here starts before frame 1.
    const Case cases[] = {{0, 1}, {0.1, 1}, {0.25, 1}, {0.3, 2}, {0.5, 2}, {1.0, 4}};
    // Every case gets a new loop, so its frames count from 0. A delay of 0.25 s is reached exactly
    // by frame 1, while 0.3 s lies between 0.25 s and 0.5 s and ends in frame 2. Even a delay of 0
    // takes one frame, unlike DelayFrame(0).
    for (const Case& c : cases) {
        FrameLoop loop;
        std::optional<std::int64_t> frame;
        Task<void> t = Timed(loop, c.Seconds, frame);
        t.Start();
        loop.RunFrames(5);
        EXPECT_EQ(frame, c.Frame) << c.Seconds;
    }

    FrameLoop paused;
    std::optional<std::int64_t> frame;
    Task<void> t = Timed(paused, 0.25, frame);
    t.Start();
    for (int i = 0; i < 3; ++i) paused.RunFrame(0);  // time scale 0
    EXPECT_FALSE(frame);
    paused.RunFrame();
    // The three paused frames added nothing to the scaled clock. Only the fourth adds 0.25 s and
    // reaches the delay.
    EXPECT_EQ(frame, 4);
}

Task<void> Awaits(Task<void> inner, Log& log) {
    try {
        co_await std::move(inner);
        log.push_back("done");
    } catch (const lang::ArgumentOutOfRangeException&) {
        log.push_back("out of range");
    } catch (const lang::InvalidOperationException& e) {
        log.push_back(e.what());
    }
}

TEST(TaskTest, WaitsRefuseBadUseAtTheAwait) {
    Log log;
    {
        // Yield is called here, outside the try block in Awaits, so an exception from the call
        // itself would escape into the test. The refusal has to come at the await.
        Task<void> noLoop = Awaits(task::Yield(), log);
        noLoop.Start();
    }
    Task<void> negative = Awaits(task::DelayFrame(-1), log);
    negative.Start();
    // Waiting for zero frames needs no loop, so this one reports "done" although none is running.
    Task<void> zero = Awaits(task::DelayFrame(0), log);
    zero.Start();
    EXPECT_EQ(log, (Log{"No frame loop is running.", "out of range", "done"}));
}

Task<void> Waits(FrameLoop& loop, task::CancellationToken token, Log& log, int& alive) {
    Probe probe(alive);
    try {
        co_await task::Delay(10, token);
        log.push_back("delay ended");
    } catch (const lang::OperationCanceledException&) {
        log.push_back("canceled@" + std::to_string(loop.Frame()));
        // Passed on after logging so that the task ends as canceled. Swallowing it here would turn
        // the cancellation into a normal completion.
        throw;
    }
}

TEST(TaskTest, CancelingEndsTheWaitAtOnceWithOperationCanceled) {
    FrameLoop loop;
    Log log;
    int alive = 0;
    task::CancellationTokenSource source;
    Task<void> waiting = Waits(loop, source.Token(), log, alive);
    waiting.Start();
    loop.RunFrames(2);
    EXPECT_TRUE(log.empty());
    // No frame runs after this call. The coroutine resumes inside Cancel, still in frame 2, and
    // its entry must also leave the scheduler instead of waiting there for the 10 s to pass.
    source.Cancel();
    EXPECT_EQ(log, (Log{"canceled@2"}));
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(waiting.IsFaulted());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);

    // Canceled before the wait: it ends before waiting, in the same call.
    Task<void> late = Waits(loop, source.Token(), log, alive);
    late.Start();
    EXPECT_EQ(log, (Log{"canceled@2", "canceled@2"}));
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

Task<void> Outer(FrameLoop& loop, task::CancellationToken token, Log& log, int& alive) {
    Probe probe(alive);
    co_await Waits(loop, token, log, alive);
    log.push_back("outer went on");
}

TEST(TaskTest, CancellationEndsTheAwaitingTasksAsCanceled) {
    FrameLoop loop;
    Log log;
    int alive = 0;
    task::CancellationTokenSource source;
    Task<void> outer = Outer(loop, source.Token(), log, alive);
    outer.Start();
    // One for Outer and one for the Waits it is awaiting.
    EXPECT_EQ(alive, 2);
    loop.RunFrame();
    // The cancellation leaves Waits and then Outer, which doesn't catch it. So "outer went on" is
    // not logged and both bodies unwind.
    source.Cancel();
    EXPECT_EQ(log, (Log{"canceled@1"}));
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(alive, 0);
}

TEST(TaskTest, ASourceGoneUncanceledLetsTheWaitRunOut) {
    FrameLoop loop;
    Log log;
    int alive = 0;
    std::optional<task::CancellationTokenSource> source(std::in_place);
    Task<void> waiting = Waits(loop, source->Token(), log, alive);
    waiting.Start();
    // Nobody can cancel any more, but the scheduler still holds the wait. At 0.25 s a frame, 10 s
    // take exactly the 40 frames run below.
    source.reset();
    loop.RunFrames(40);
    EXPECT_EQ(log, (Log{"delay ended"}));
    EXPECT_EQ(alive, 0);
}

Task<void> Sleeps(task::CancellationToken token, int& alive) {
    Probe probe(alive);
    co_await task::Delay(10, token);
}

Task<void> Chain(task::CancellationToken token, int& alive) {
    Probe probe(alive);
    co_await Sleeps(token, alive);
}

TEST(TaskTest, AbandonedWaitsFreeTheirFrames) {
    // Declared before the sources and tasks, because a Probe still writes to it when the frame
    // around it is destroyed.
    int alive = 0;
    task::CancellationTokenSource source;
    std::optional<task::CancellationTokenSource> shortLived(std::in_place);
    Task<void> held = Chain({}, alive);
    {
        FrameLoop loop;
        held.Start();
        Chain({}, alive).Forget();
        Chain(source.Token(), alive).Forget();
        Chain(shortLived->Token(), alive).Forget();
        // Four chains of two frames each. The first two can be resumed by the loop alone, the
        // third also by source and the fourth also by shortLived.
        EXPECT_EQ(alive, 8);
        loop.RunFrames(3);
    }
    // The loop is gone and the frames whose only resumer it was went with it, held handle or
    // not. A frame a live source could still end waits for that source.
    EXPECT_EQ(alive, 4);
    // The handle outlives its destroyed frame and can still be asked: the task was abandoned, not
    // completed.
    EXPECT_FALSE(held.IsCompleted());
    // This source was the last thing able to resume the fourth chain, so letting it go uncanceled
    // frees two more frames.
    shortLived.reset();
    EXPECT_EQ(alive, 2);
    // Cancel still works without a loop: it resumes the third chain, and the exception unwinds its
    // two frames.
    source.Cancel();
    EXPECT_EQ(alive, 0);
}

TEST(TaskTest, ForgetHandsFailuresToItsHandlerButNotCancellation) {
    FrameLoop loop;
    Log log;
    int alive = 0;
    std::vector<std::string> errors;
    auto onError = [&errors](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    };

    // Fail ends without waiting, so the handler has run by the time Forget returns.
    Fail(log).Forget(onError);
    EXPECT_EQ(errors, (std::vector<std::string>{"bad text"}));

    task::CancellationTokenSource source;
    Waits(loop, source.Token(), log, alive).Forget(onError);
    loop.RunFrame();
    source.Cancel();
    // Still the one error from before: Waits rethrows the cancellation, but Forget keeps it from
    // the handler.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(alive, 0);

    Task<void> done = Fail(log);
    done.Start();
    done.Forget(onError);  // already ended: handled at once
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
