/*
 * Follows a load from its begin notice through the reported fractions to its end notice, recording
 * all three in one list so that their order is checked too. The routine is a step function that
 * the process calls once at the start and then once a frame until it returns false. Stopping or
 * starting anew cuts it short, and no end notice is given for the routine cut off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/procedure/load/LoadProcess.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Procedure::Load::ILoadRoutine;
using Dravo::Procedure::Load::LoadProcess;

// Reports a quarter per step and is done after the fourth.
class QuarterRoutine : public ILoadRoutine {
public:
    // The returned step keeps references to this routine and to the subject, so both must outlive
    // the load. The count rises before the report: the fourth call gives 1.0 and returns false.
    rx::CoroutineStep Process(rx::Subject<float>& loadingPercentObservable) override {
        return [this, &loadingPercentObservable] {
            ++steps;
            loadingPercentObservable.OnNext(0.25F * static_cast<float>(steps));
            return steps < 4;
        };
    }
    int steps = 0;
};

class LoadProcessTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        subs.push_back(
            process.OnBeginLoadAsObservable().Subscribe([this](rx::Unit) { heard.push_back("begin"); }));
        subs.push_back(process.OnLoadingAsObservable().Subscribe(
            [this](float p) { heard.push_back(std::to_string(static_cast<int>(p * 100))); }));
        subs.push_back(process.OnEndAsObservable().Subscribe([this](rx::Unit) { heard.push_back("end"); }));
    }
    void TearDown() override {
        // Ends the subscriptions before the engine is torn down, so no late notice is recorded.
        subs.clear();
        EngineTest::TearDown();
    }

    LoadProcess process;
    std::vector<std::string> heard;
    std::vector<rx::Disposable> subs;
};

TEST_F(LoadProcessTest, BeginThenOneStepAFrameThenEnd) {
    QuarterRoutine routine;
    process.StartLoading(routine);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "25"}));  // the first step runs at once

    // Three steps remain; the two spare frames would expose a fifth step or a second end notice.
    RunFrames(5);

    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "25", "50", "75", "100", "end"}));
    EXPECT_EQ(routine.steps, 4);
}

TEST_F(LoadProcessTest, StoppingEndsTheRoutineWithoutTheEndNotice) {
    QuarterRoutine routine;
    process.StartLoading(routine);
    RunFrames(1);
    process.StopLoading();
    RunFrames(5);

    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "25", "50"}));
    EXPECT_EQ(routine.steps, 2);
}

TEST_F(LoadProcessTest, AnotherStartEndsTheRunningRoutine) {
    QuarterRoutine first;
    QuarterRoutine second;
    process.StartLoading(first);
    process.StartLoading(second);
    RunFrames(5);

    EXPECT_EQ(first.steps, 1);
    EXPECT_EQ(second.steps, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "25", "begin", "25", "50", "75", "100", "end"}));
}

}  // namespace
