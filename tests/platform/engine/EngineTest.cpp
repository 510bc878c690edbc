#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Timer.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class EngineClockTest : public EngineTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(EngineClockTest, FixedClockIsExactAfterFramesAndSeconds) {
    RunFrames(10);
    EXPECT_EQ(GetEngine().clock().FrameCount, 10);
    EXPECT_DOUBLE_EQ(GetEngine().clock().Time, 10.0 / 60);
    RunFor(0.5);
    EXPECT_EQ(GetEngine().clock().FrameCount, 40);
    EXPECT_EQ(GetEngine().clock().UnscaledTime, 40 * (1.0 / 60));
    EXPECT_EQ(engine::Time::frameCount(), 40);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60);
}

TEST_F(EngineClockTest, RunForRoundsUpToWholeFrames) {
    struct Case {
        double seconds;
        std::int64_t frames;
    };
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{0.005, 1}, Case{0.01, 1}, Case{1.0 / 60, 1},
                          Case{0.02, 2}, Case{0.5, 30}, Case{1.0, 60}, Case{2.5, 150}}) {
        EXPECT_EQ(FramesFor(c.seconds, 1.0 / 60), c.frames) << c.seconds;
    }
}

TEST_F(EngineClockTest, TimeScaleZeroStopsScaledTimeOnly) {
    RunFrames(6);
    GetEngine().SetTimeScale(0);
    RunFrames(6);
    EXPECT_EQ(GetEngine().clock().DeltaTime, 0);
    EXPECT_DOUBLE_EQ(GetEngine().clock().Time, 0.1);
    EXPECT_DOUBLE_EQ(GetEngine().clock().UnscaledTime, 0.2);
    GetEngine().SetTimeScale(2);
    RunFrames(3);
    EXPECT_DOUBLE_EQ(GetEngine().clock().Time, 0.2);
    EXPECT_DOUBLE_EQ(GetEngine().clock().DeltaTime, 2.0 / 60);
}

TEST_F(EngineClockTest, UtcNowAdvancesWithUnscaledTime) {
    const auto start = GetEngine().UtcNow();
    EXPECT_EQ(start, std::chrono::sys_days(std::chrono::year{2024} / 1 / 1));
    GetEngine().SetTimeScale(0);
    RunFor(1.0);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(GetEngine().UtcNow() - start),
              std::chrono::milliseconds(1000));
}

TEST_F(EngineClockTest, SchedulerWorkFiresInItsPhaseAndFrame) {
    engine::GameObject::Create("A").AddComponent<Recorder>(journal, "a");
    auto& scheduler = GetEngine().scheduler();
    auto late = scheduler.AtFrame(2, rx::FramePhase::LateUpdate, [&] { journal.push_back("frame 2 late"); });
    auto timer = scheduler.At(2.0 / 60, rx::TimeKind::Scaled, [&] { journal.push_back("timer"); });
    auto end = scheduler.AtFrame(2, rx::FramePhase::EndOfFrame, [&] { journal.push_back("frame 2 end"); });
    RunFrames(1);
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("a:Update", "timer", "a:LateUpdate", "frame 2 late", "frame 2 end"));
}

// Periods shorter than a frame fire once per period, catching up in the frame whose clock has
// passed them: at 60 frames a second a 5 ms interval fires 3 or 4 times a frame, 200 times in 1 s.
TEST_F(EngineClockTest, SubFrameIntervalsCountByTheClock) {
    for (const auto& [period, perSecond] : {std::pair{0.005, 200}, std::pair{0.010, 100}}) {
        std::int64_t ticks = 0;
        auto subscription = rx::Interval(period).Subscribe([&](std::int64_t) { ++ticks; });
        RunFrames(1);
        EXPECT_EQ(ticks, static_cast<std::int64_t>((1.0 / 60) / period)) << period;
        RunFor(1.0 - 1.0 / 60);
        EXPECT_EQ(ticks, perSecond) << period;
        subscription.Dispose();
        Restart();
    }
}

TEST_F(EngineClockTest, QuitStopsTheLoopAfterTheCurrentFrame) {
    auto* recorder = engine::GameObject::Create("A").AddComponent<Recorder>(journal, "a");
    recorder->onUpdate = [](Recorder&) {
        if (engine::Time::frameCount() == 3) engine::Application::Current().Quit();
    };
    EXPECT_EQ(GetEngine().Run(100), 3);
    EXPECT_EQ(journal.back(), "a:LateUpdate");
    EXPECT_EQ(GetEngine().Run(100), 0);
}

TEST_F(EngineClockTest, CurrentIsTheRunningEngine) {
    EXPECT_EQ(&engine::Engine::Current(), &GetEngine());
    ShutDown();
    EXPECT_EQ(engine::Engine::TryCurrent(), nullptr);
    EXPECT_THROW(engine::Engine::Current(), lang::InvalidOperationException);
}

class RealTimeClockTest : public EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override {
        options.Clock = engine::ClockMode::RealTime;
        options.FixedDeltaTime = 0.002;
    }
};

TEST_F(RealTimeClockTest, RunPacesFramesAndMeasuresTheirDeltas) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GetEngine().Run(5), 5);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10));
    EXPECT_GT(GetEngine().clock().UnscaledDeltaTime, 0.0);
    EXPECT_GE(GetEngine().clock().UnscaledTime, 0.002 * 4);
}

class InitializerTest : public EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.InitializerShuffleSeed = seed; }
    std::optional<std::uint32_t> seed;
    std::vector<std::string> journal;
};

TEST_F(InitializerTest, BeforeRunAtBootAfterRunOnceTheFirstSceneLoaded) {
    RegisterScene("Boot", [&](engine::Scene) { journal.push_back("build"); });
    GetEngine().AddInitializer(engine::InitializerPhase::AfterSceneLoad, [&] { journal.push_back("after"); });
    GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                               [&] { journal.push_back("before"); });
    auto connection = GetEngine().Scenes().sceneLoaded().Connect(
        [&](engine::Scene, engine::LoadSceneMode) { journal.push_back("loaded"); });
    auto operation = GetEngine().Boot("Boot");
    ASSERT_TRUE(operation);
    EXPECT_THAT(journal, ElementsAre("before"));
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("before", "build", "loaded", "after"));
    EXPECT_EQ(GetEngine().Boot("Boot"), nullptr);
}

TEST_F(InitializerTest, SeedShufflesTheOrderReproducibly) {
    const auto orderWith = [&](std::optional<std::uint32_t> s) {
        seed = s;
        Restart();
        std::vector<int> order;
        for (int i = 0; i < 8; ++i)
            GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                       [&order, i] { order.push_back(i); });
        RegisterScene("Boot");
        GetEngine().Boot("Boot");
        return order;
    };
    EXPECT_EQ(orderWith(std::nullopt), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    const auto shuffled = orderWith(7u);
    EXPECT_EQ(orderWith(7u), shuffled);
    EXPECT_NE(shuffled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), orderWith(std::nullopt).begin()));
}

}  // namespace
}  // namespace qx::testing
