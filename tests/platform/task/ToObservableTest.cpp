/*
 * Tests a task turned into an observable stream. Making the stream runs nothing: the first
 * subscription starts the task, the frame loop carries it to its end, and subscribers get the
 * outcome whether they came before or after that. A failure arrives through the error callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/task/Delay.h"
#include "platform/task/ToObservable.h"
#include "tests/platform/task/FrameLoop.h"

namespace {

using task::Task;
using Log = std::vector<std::string>;

Task<int> Later(Log& log, int value) {
    log.push_back("started");
    co_await task::Yield();
    co_return value;
}

Task<void> FailLater() {
    co_await task::Yield();
    throw lang::TimeoutException("too slow");
}

TEST(ToObservableTest, TheFirstSubscriptionStartsTheTaskAndAllShareItsOutcome) {
    tasktest::FrameLoop loop;
    Log log;
    auto stream = task::ToObservable(Later(log, 3));
    EXPECT_TRUE(log.empty());
    // Builds a callback that labels its values. It copies who, since that parameter is gone by the
    // time the callback runs.
    auto record = [&log](std::string who) {
        return [&log, who](int value) { log.push_back(who + " " + std::to_string(value)); };
    };
    auto early = stream.Subscribe(record("early"), [&log] { log.push_back("early done"); });
    // Joins the task already running, so "started" must appear only once.
    auto second = stream.Subscribe(record("second"));
    EXPECT_EQ(log, (Log{"started"}));
    loop.RunFrame();
    // The task ended in frame 1, so the value and the completion are both delivered inside this
    // call.
    auto late = stream.Subscribe(record("late"), [&log] { log.push_back("late done"); });
    EXPECT_EQ(log, (Log{"started", "early 3", "early done", "second 3", "late 3", "late done"}));
}

TEST(ToObservableTest, FailuresArriveAsTheStreamsError) {
    tasktest::FrameLoop loop;
    std::string seen;
    // A Task<void> becomes a stream of rx::Unit, so the value callback would mark a wrongly
    // reported success.
    auto subscription = task::ToObservable(FailLater())
                            .Subscribe([&seen](rx::Unit) { seen = "value"; },
                                       [&seen](std::exception_ptr error) {
                                           try {
                                               std::rethrow_exception(error);
                                           } catch (const lang::TimeoutException& e) {
                                               seen = e.what();
                                           }
                                       });
    loop.RunFrame();
    EXPECT_EQ(seen, "too slow");
}

}  // namespace
