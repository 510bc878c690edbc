/*
 * Runs the sample scenes through a whole round trip and judges it by the log. SetUp adds the scene
 * flow's initializer and the sample content, the test boots and lets the frames run, and
 * SampleLines picks out the lines that ElementsAre then compares one by one. The trace writes its
 * lines into the same log as the scene controllers, so the list also fixes the order between the
 * two.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/samples/NavigationTrace.h"
#include "content/samples/Samples.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/scenes/SceneManager.h"
#include "tests/support/EngineHarness.h"

namespace Content::Samples {
namespace {

using ::testing::ElementsAre;

class SamplesTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Added before the test calls Boot, since the initializer has to be in place when the
        // first scene loads.
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                   &Dravo::Procedure::Scene::SceneFlow::Initialize);
        Register(GetEngine());
    }
    void TearDown() override {
        // The trace goes first, while the engine it was made on is still up.
        trace_.reset();
        EngineTest::TearDown();
    }

    // The info lines of the sample controllers and the trace, in order.
    std::vector<std::string> SampleLines() const {
        std::vector<std::string> lines;
        // The second prefix has no colon, so it takes both the SampleBootScene and the SampleScene
        // lines. Other info lines are left out and cannot upset the exact list.
        for (const std::string& line : LogTexts(engine::LogType::Info))
            if (line.starts_with("NavigationTrace: ") || line.starts_with("Sample")) lines.push_back(line);
        return lines;
    }

    // Empty until the test calls emplace, which lets the test choose when tracing begins.
    std::optional<NavigationTrace> trace_;
};

// Start-up navigation of the boot scene, the move to the sample scene with its argument, and the
// move back, each traced with its scenes, its argument and the managers.
TEST_F(SamplesTest, BootMovesToTheSampleSceneAndBack) {
    ASSERT_TRUE(GetEngine().Boot(BootScenePath));
    // Made after Boot but before the first frame runs, and the start-up navigation is still
    // expected as the first traced line.
    trace_.emplace();
    RunFrames(10);

    const std::string managers = "NavigationTrace: managers under DontDestroyedManager (QX): SceneFlow (QX)";
    EXPECT_THAT(
        SampleLines(),
        ElementsAre(
            "NavigationTrace: Navigated before \"\" after \"Scenes/Boot.scene\" argument \"\"", managers,
            "SampleBootScene: leaving for the sample scene",
            "NavigationTrace: Navigated before \"Scenes/Boot.scene\" after \"Scenes/Sample.scene\" argument "
            "\"Hello from Boot\"",
            managers, "SampleScene: arrived with \"Hello from Boot\"",
            "NavigationTrace: Navigated before \"Scenes/Sample.scene\" after \"Scenes/Boot.scene\" argument "
            "\"Back from Sample\"",
            managers, "SampleBootScene: back from Sample"));
    auto& scenes = GetEngine().Scenes();
    // One loaded scene means that the sample scene did not stay behind after the move back.
    ASSERT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene().name(), "Boot");
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Content::Samples
