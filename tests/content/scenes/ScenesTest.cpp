#include "content/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/log/LogEntry.h"
#include "platform/engine/scenes/SceneManager.h"
#include "tests/support/EngineHarness.h"

namespace Content::Scenes {
namespace {

using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;

class ScenesTest : public qx::testing::EngineTest {};

// Every scene of the catalogue is there to move to: a move to each, in turn, arrives.
TEST_F(ScenesTest, AMoveToEverySceneOfTheCatalogueArrives) {
    GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &SceneFlow::Initialize);
    // The boot scene's own content downloads the master data; an empty one stands in for it here,
    // and Register leaves a path already registered as it is.
    const std::string& boot = SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize);
    GetEngine().Scenes().Register(boot, [](engine::Scene) {});
    Register(GetEngine());
    ASSERT_TRUE(GetEngine().Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize)));
    RunFrames(3);

    auto& service = Dravo::Di::DiExtends::GetManager<SceneFlow>(GetEngine()).NavigationService();
    std::vector<std::string> arrivals;
    auto subscription = service.Navigated().AsObservable().Subscribe(
        [&](const INavigationService::Argument& arrival) { arrivals.push_back(arrival->AfterScene()->Name().value_or("(none)")); });

    std::vector<std::string> expected;
    for (std::size_t value = 1; value <= SceneInfo::SceneCount; ++value) {
        const std::string& path = SceneInfo::SceneNames()[value % SceneInfo::SceneCount];
        expected.push_back(path);
        service.Navigator().MoveNavigate.Execute(path, lang::Object(), NavigateOption::UnloadThis);
        RunFrames(8);
        ASSERT_EQ(arrivals.size(), expected.size()) << path;
        EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), path);
        EXPECT_EQ(GetEngine().Scenes().sceneCount(), 1);
    }
    EXPECT_EQ(arrivals, expected);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace Content::Scenes
