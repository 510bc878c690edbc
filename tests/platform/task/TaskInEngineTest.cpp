/*
 * Runs tasks inside the engine harness to check where in a frame they resume and which failures
 * reach the error log. A component and a coroutine write to one shared log, so the order of its
 * entries shows their order within a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/log/LogType.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Delay.h"
#include "platform/task/Task.h"
#include "tests/support/EngineHarness.h"

namespace {

using task::Task;
using Log = std::vector<std::string>;

class Ticker : public engine::Component {
public:
    explicit Ticker(Log& log) : log_(log) {}

protected:
    void Update() override { log_.push_back("update " + std::to_string(engine::Time::frameCount())); }

private:
    Log& log_;
};

Task<void> Ticks(Log& log) {
    for (int i = 0; i < 2; ++i) {
        co_await task::Yield();
        log.push_back("task " + std::to_string(engine::Time::frameCount()));
    }
    co_await task::Delay(0.5);
    log.push_back("delay " + std::to_string(engine::Time::frameCount()));
}

Task<void> Fails(std::string message) {
    co_await task::Yield();
    throw lang::InvalidOperationException(message);
}

Task<void> Canceled(task::CancellationToken token) { co_await task::Delay(1, token); }

class TaskInEngineTest : public qx::testing::EngineTest {};

TEST_F(TaskInEngineTest, WaitsResumeInTheSchedulerStepAfterTheComponentsUpdate) {
    Log log;
    engine::GameObject::Create("ticker").AddComponent<Ticker>(log);
    // Started before any frame has run, so the first Yield resumes in frame 1.
    Ticks(log).Forget();
    RunFrames(2);
    EXPECT_EQ(log, (Log{"update 1", "task 1", "update 2", "task 2"}));
    log.clear();
    RunFor(0.5);  // 30 frames of 1/60 s: frame 2 + 30
    EXPECT_EQ(log.back(), "delay 32");
}

TEST_F(TaskInEngineTest, FailuresNobodyObservesAreLoggedAsErrorsAndCancellationIsNot) {
    task::CancellationTokenSource source;
    {
        Task<void> dropped = Fails("dropped after start");
        // The handle goes at the end of the block while the task still waits. The task runs on,
        // and its failure is logged because nobody observes it.
        dropped.Start();
        Fails("forgotten without a handler").Forget();
        // The handler's own exception is what gets logged here, in place of the "handler throws"
        // error it was given.
        Fails("handler throws").Forget([](std::exception_ptr) {
            throw lang::FormatException("from the handler");
        });
        Fails("handled").Forget([](std::exception_ptr) {});
        Canceled(source.Token()).Forget();
        // The body of a task that is never started doesn't run, so there is no failure to log.
        Task<void> unstarted = Fails("never started");
    }
    // The failing tasks resume from their Yield in this frame in the order they were started,
    // which gives the order of the expected messages.
    RunFrames(1);
    source.Cancel();
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"Unobserved task error: dropped after start",
                                        "Unobserved task error: forgotten without a handler",
                                        "Unobserved task error: from the handler"}));
}

}  // namespace
