/*
 * Checks how several tasks are joined into one. WhenAll starts its children in order once it is
 * awaited, collects results by position, and ends with the last child, or early when one fails or
 * is canceled. Record and Expect await the joined task and log how it ended, while the After
 * children log their own start and end, which also shows what ran on afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Delay.h"
#include "platform/task/WhenAll.h"
#include "tests/platform/task/FrameLoop.h"

namespace {

using task::Task;
using tasktest::FrameLoop;
using Log = std::vector<std::string>;

Task<int> After(FrameLoop& loop, int frames, int value, Log& log) {
    log.push_back("start " + std::to_string(value));
    co_await task::DelayFrame(frames);
    log.push_back("end " + std::to_string(value) + "@" + std::to_string(loop.Frame()));
    co_return value;
}

Task<void> FailAfter(int frames, std::string message) {
    co_await task::DelayFrame(frames);
    throw lang::InvalidOperationException(message);
}

// Drops the int result so that After can stand beside Task<void> children in one WhenAll call.
Task<void> Ignore(Task<int> inner) { (void)co_await std::move(inner); }

// A task with a result needs into, because that branch writes through it. For void the branch is
// compiled out and the null default is never used.
template <typename T>
Task<void> Record(FrameLoop& loop, Task<T> all, Log& log, std::optional<T>* into = nullptr) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(all);
        } else {
            *into = co_await std::move(all);
        }
        log.push_back("all@" + std::to_string(loop.Frame()));
    } catch (const lang::InvalidOperationException& e) {
        log.push_back(std::string("failed ") + e.what() + "@" + std::to_string(loop.Frame()));
    }
}

TEST(WhenAllTest, StartsAllInOrderAndEndsWithTheLast) {
    FrameLoop loop;
    Log log;
    std::vector<Task<int>> tasks;
    tasks.push_back(After(loop, 3, 1, log));
    tasks.push_back(After(loop, 1, 2, log));
    // With zero frames to wait, this child ends while it is being started, which puts "end 3@0"
    // ahead of any frame.
    tasks.push_back(After(loop, 0, 3, log));
    std::optional<std::vector<int>> values;
    Task<void> all = Record(loop, task::WhenAll(std::move(tasks)), log, &values);
    EXPECT_TRUE(log.empty());
    all.Start();
    EXPECT_EQ(log, (Log{"start 1", "start 2", "start 3", "end 3@0"}));
    loop.RunFrames(5);
    EXPECT_EQ(log, (Log{"start 1", "start 2", "start 3", "end 3@0", "end 2@1", "end 1@3", "all@3"}));
    // Results follow the order of the arguments, although the children finished in the order 3, 2,
    // 1.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

TEST(WhenAllTest, EndsAtTheFirstFailureWhileTheRestRunOn) {
    FrameLoop loop;
    Log log;
    Task<void> all = Record(
        loop, task::WhenAll(Ignore(After(loop, 4, 1, log)), FailAfter(1, "first"), FailAfter(2, "second")),
        log);
    all.Start();
    loop.RunFrames(5);
    // The failure in frame 1 ends the joined task. The second failure, in frame 2, adds nothing to
    // the log, and the first child still runs to its end in frame 4.
    EXPECT_EQ(log, (Log{"start 1", "failed first@1", "end 1@4"}));
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
}

TEST(WhenAllTest, EndsAtOnceWhenNothingWaits) {
    FrameLoop loop;
    Log log;
    Task<void> none = Record(loop, task::WhenAll(std::vector<Task<void>>{}), log);
    // With no children there is nothing to wait for, so the task ends inside Start, in frame 0.
    none.Start();
    std::optional<std::vector<int>> values;
    std::vector<Task<int>> ready;
    ready.push_back(After(loop, 0, 5, log));
    Task<void> sync = Record(loop, task::WhenAll(std::move(ready)), log, &values);
    sync.Start();
    EXPECT_EQ(log, (Log{"all@0", "start 5", "end 5@0", "all@0"}));
    EXPECT_EQ(values, (std::vector<int>{5}));
}

Task<void> Canceled(task::CancellationToken token) { co_await task::Delay(5, token); }

Task<void> Expect(Task<void> all, Log& log) {
    try {
        co_await std::move(all);
    } catch (const lang::OperationCanceledException&) {
        log.push_back("canceled");
    }
}

TEST(WhenAllTest, ACanceledChildEndsItAsCanceled) {
    FrameLoop loop;
    Log log;
    task::CancellationTokenSource source;
    // The second child has a token that can't be canceled and would wait 5 s. The joined task must
    // not hold out for it once the first is canceled.
    Task<void> all = Expect(task::WhenAll(Canceled(source.Token()), Canceled({})), log);
    all.Start();
    loop.RunFrame();
    source.Cancel();
    EXPECT_EQ(log, (Log{"canceled"}));
}

}  // namespace
