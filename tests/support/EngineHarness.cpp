/*
 * Gives each test its own engine over a temporary folder and helps it run frames, read the log and
 * load scenes. SetUp makes the folder and calls Restart, which shuts down any earlier engine and
 * builds a new one on the same folder; TearDown shuts down and deletes it. The log sink appends to
 * one list that outlives the engine, so lines from before a restart stay until the test clears
 * them.
 */
#include "tests/support/EngineHarness.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>

#include "platform/engine/resources/Resources.h"

namespace qx::testing {

void EngineTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string and the
    // path is taken only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataPath_ = pattern;
    Restart();
}

void EngineTest::Restart() {
    // The old engine must finish with the data folder before a new one opens it.
    ShutDown();
    engine::EngineOptions options;
    options.PersistentDataPath = dataPath_;
    options.FixedDeltaTime = 1.0 / 60.0;
    options.DebugBuild = true;
    Configure(options);
    engine_ = std::make_unique<engine::Engine>(options);
    // Each restart sets the clock back to the same instant.
    engine_->SetUtcNow(std::chrono::sys_days(std::chrono::year{2024} / 1 / 1));
    logSink_ = engine_->Logger().AddSink([this](const engine::LogEntry& e) { log_.push_back(e); });
}

void EngineTest::ShutDown() {
    // The engine goes first, while the sink is still connected, so lines logged during its
    // destruction are captured too.
    engine_.reset();
    logSink_.Disconnect();
}

void EngineTest::TearDown() {
    ShutDown();
    std::error_code ignored;
    // The error_code overload reports a failed removal through its argument instead of throwing
    // out of the teardown.
    std::filesystem::remove_all(dataPath_, ignored);
}

void EngineTest::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) engine_->RunFrame();
}

std::int64_t EngineTest::FramesFor(double seconds, double delta) {
    if (seconds <= 0) return 0;
    // The tolerance is converted from seconds to frames before rounding up. Without it, a quotient
    // of 30 that came out slightly high would give 31 frames. At 1/60 s, 0.02 s is 1.2 frames, so
    // 2 run.
    return static_cast<std::int64_t>(std::ceil(seconds / delta - 1e-9 / delta));
}

void EngineTest::RunFor(double seconds) { RunFrames(FramesFor(seconds, engine_->fixedDeltaTime())); }

std::vector<std::string> EngineTest::LogTexts(engine::LogType type) const {
    std::vector<std::string> texts;
    for (const auto& e : log_)
        if (e.Type == type) texts.push_back(e.Text);
    return texts;
}

bool EngineTest::LogContains(std::string_view text) const {
    for (const auto& e : log_)
        if (e.Text.find(text) != std::string::npos) return true;
    return false;
}

std::string EngineTest::RegisterScene(const std::string& name, engine::SceneManager::Builder builder) {
    std::string path = "Scenes/" + name + ".scene";
    engine_->Scenes().Register(path, std::move(builder));
    return path;
}

engine::Scene EngineTest::LoadScene(const std::string& name, engine::LoadSceneMode mode) {
    auto operation = engine_->Scenes().LoadSceneAsync(name, mode);
    // A null operation is taken as an unregistered name; the test is marked failed and an empty
    // scene returned, so the caller goes on running.
    if (!operation) {
        ADD_FAILURE() << "scene " << name << " is not registered";
        return {};
    }
    for (int i = 0; i < 10 && !operation->isDone(); ++i) engine_->RunFrame();
    EXPECT_TRUE(operation->isDone()) << "scene " << name << " did not load";
    // The newest loaded scene of that name: an additive load may repeat a name.
    auto& scenes = engine_->Scenes();
    for (std::int32_t i = scenes.sceneCount() - 1; i >= 0; --i)
        if (scenes.GetSceneAt(i).name() == engine::SceneManager::FileName(name)) return scenes.GetSceneAt(i);
    return {};
}

void EngineTest::RegisterTemplate(std::string path, engine::Template::Factory factory) {
    engine_->Resources().RegisterTemplate(std::move(path), std::move(factory));
}

}  // namespace qx::testing
