#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/log/LogEntry.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/engine/scenes/SceneManager.h"

namespace qx::testing {

// A fresh engine per test: fixed delta 1/60 s, a temporary persistent data folder (removed
// afterwards), UTC pinned to 2024-01-01T00:00:00Z, and every log line captured.
//
// RunFor(seconds) runs whole frames: the smallest count whose total reaches `seconds`, with a
// tolerance of 1e-9 s for the rounding of the delta, so RunFor(0.5) at 1/60 s runs exactly 30
// frames and RunFor(0.01) runs one.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Called before the engine is made, to change its options.
    virtual void Configure(engine::EngineOptions& options) { (void)options; }

    engine::Engine& GetEngine() { return *engine_; }
    const std::filesystem::path& DataPath() const { return dataPath_; }

    void RunFrames(std::int64_t frames);
    void RunFor(double seconds);
    static std::int64_t FramesFor(double seconds, double delta);

    const std::vector<engine::LogEntry>& LogLines() const { return log_; }
    std::vector<std::string> LogTexts(engine::LogType type) const;
    bool LogContains(std::string_view text) const;
    void ClearLog() { log_.clear(); }

    // Registers "Scenes/<name>.scene" and returns its path.
    std::string RegisterScene(const std::string& name, engine::SceneManager::Builder builder = {});
    // Loads a registered scene and runs frames until it has loaded (fails the test after 10).
    engine::Scene LoadScene(const std::string& name,
                            engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    void RegisterTemplate(std::string path, engine::Template::Factory factory);

    // Destroys the engine now (OnDestroy of everything, stored settings saved); for tests of
    // shutdown and of reopening.
    void ShutDown();
    void Restart();

private:
    std::filesystem::path dataPath_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Connection logSink_;
    std::vector<engine::LogEntry> log_;
};

}  // namespace qx::testing
