/*
 * Boots an engine into the boot scene against scripted replies and checks where the game comes to
 * rest: on the title with master data loaded, or still on the boot scene with a dialog open. SetUp
 * registers the initializers and scene builders, a test then queues its replies, and Boot loads
 * the scene and runs frames. The outcome is read from the posts the client recorded, the active
 * scene, the analytics count and the data manager. Replies are queued before Boot, because the
 * download goes out within its frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>
#include <sstream>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/boot/InitializeScene.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/stats/Analytics.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace Selvora::Scripts::Scene {
namespace {

using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using VxModule::Database::DB;
using VxModule::Database::DatabaseComponentHook;

std::string SampleMaster() {
    std::ifstream in(QX_SAMPLE_MASTER_JSON, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns the sample into a refusal by swapping its first status pair and keeping the master data
// behind it, so the data is present and still must not be taken. The pair has to occur with
// exactly this spacing and order: otherwise find gives npos and replace throws std::out_of_range.
std::string Refused(std::string body) {
    const std::string success = R"("Status":"Success","Message":"")";
    body.replace(body.find(success), success.size(), R"("Status":"Error","Message":"refused")");
    return body;
}

// The boot scene with its controller beside an empty title, scene flow and the data manager, the
// scripted transport behind them; the engine boots into the boot scene.
class InitializeSceneTest : public qx::testing::TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        stats::Analytics::Reset();
        auto& engine = GetEngine();
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &SceneFlow::Initialize);
        DatabaseComponentHook::RegisterTemplate(engine.Resources());
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &DB::Initialize);
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &DatabaseComponentHook::Initialize);
        engine.Scenes().Register(Path(SceneInfo::SceneEnum::Selvora_Scenes_Initialize), [](engine::Scene) {
            engine::GameObject::Create("InitializeScene").AddComponent<InitializeScene>();
        });
        // The title gets an empty builder: it has to exist as a target for the navigation, but
        // adds no controller that could affect the counted posts.
        engine.Scenes().Register(Path(SceneInfo::SceneEnum::Selvora_Scenes_Title), [](engine::Scene) {});
    }
    void TearDown() override {
        // The analytics count is reached through a static instance, so it is reset before and
        // after each test; the exact counts of 1 and 2 below depend on it.
        stats::Analytics::Reset();
        TransportTest::TearDown();
    }

    static const std::string& Path(SceneInfo::SceneEnum scene) { return SceneInfo::SceneName(scene); }
    void Boot() {
        // A failed ASSERT leaves this helper, not the calling test. Step also records the dialogs
        // of each frame, which LiveOf reads later.
        ASSERT_TRUE(GetEngine().Boot(Path(SceneInfo::SceneEnum::Selvora_Scenes_Initialize)));
        Step(30);
    }
    std::string ActiveScene() { return GetEngine().Scenes().GetActiveScene().path(); }
    VxModule::Database::MasterDataManager& Master() {
        return DiExtends::GetManager<DB>(*this).Database()->Master();
    }
    int Downloads() {
        int count = 0;
        // Each attempt is a post of its own, so retries count too; the comparison adds 1 for a
        // matching URL and 0 otherwise.
        for (const auto& post : Client().Posts()) count += post.Request.Url == std::string(Base) + "/api/masters/download";
        return count;
    }
};

TEST_F(InitializeSceneTest, OneDownloadWithTheVersionThenTheTitleAndARestartReplacesTheSet) {
    const std::string master = SampleMaster();
    Client().Enqueue(http::ScriptedReply::Answer(master));
    Boot();
    ASSERT_EQ(Client().Posts().size(), 1u);
    EXPECT_EQ(Downloads(), 1);
    const auto& form = Client().Posts()[0].Request.Form;
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(form[0].first, "version");
    EXPECT_EQ(form[0].second, engine::Application::Current().version());
    EXPECT_EQ(ActiveScene(), Path(SceneInfo::SceneEnum::Selvora_Scenes_Title));
    EXPECT_EQ(GetEngine().Scenes().sceneCount(), 1);
    EXPECT_EQ(stats::Analytics::Instance().initializeCount(), 1);
    // Kept across the restart, so that the second set can be told from this one by pointer and the
    // old one can be read again.
    const auto first = Master().Data();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->Characters().has_value());
    EXPECT_FALSE(first->Characters()->empty());

    // The take-over's restart: the boot scene again, a second download, the set replaced whole.
    Client().Enqueue(http::ScriptedReply::Answer(master));
    DiExtends::GetManager<SceneFlow>(*this).NavigationService().Navigator().MoveNavigate.Execute(
        Path(SceneInfo::SceneEnum::Selvora_Scenes_Initialize), lang::Object::Make(std::string()),
        NavigateOption::UnloadThis);
    Step(30);
    // Posts and the analytics count add up over both boots, hence 2 and not 1.
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(stats::Analytics::Instance().initializeCount(), 2);
    EXPECT_EQ(ActiveScene(), Path(SceneInfo::SceneEnum::Selvora_Scenes_Title));
    ASSERT_NE(Master().Data(), nullptr);
    EXPECT_NE(Master().Data(), first);
    EXPECT_FALSE(first->Characters()->empty());  // what an earlier holder kept stays as it was
}

struct FailureCase {
    // A function, so that the sample file is read when the test runs and not when the cases are
    // built.
    const char* name;
    // The replies to the download's attempts.
    std::function<std::vector<http::ScriptedReply>()> replies;
    const char* dialog;  // the screen left open for the player
};

class BootFailureTest : public InitializeSceneTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BootFailureTest, WithoutASuccessfulAnswerTheGameStaysOnTheBootScene) {
    const auto replies = GetParam().replies();
    Client().Enqueue(replies);
    Boot();
    // With the 30 frames of Boot this makes 150, room for the retries to run out and the dialog to
    // open.
    Step(120);
    EXPECT_EQ(ActiveScene(), Path(SceneInfo::SceneEnum::Selvora_Scenes_Initialize));
    EXPECT_EQ(Master().Data(), nullptr);
    // One post per scripted reply: five failed connections mean five attempts, while a refusal or
    // a maintenance answer is final after one.
    EXPECT_EQ(Downloads(), static_cast<int>(replies.size()));
    EXPECT_EQ(LiveOf(GetParam().dialog), 1);
    EXPECT_EQ(LiveOf("LoadingScreen"), 0);
}

// Both error answers carry the same status, so it is the code 503 that selects the maintenance
// dialog over the plain confirmation.
INSTANTIATE_TEST_SUITE_P(
    Answers, BootFailureTest,
    ::testing::Values(
        FailureCase{"TransportFailure",
                    [] { return std::vector<http::ScriptedReply>(5, http::ScriptedReply::Fail(http::FailureKind::NoConnection)); },
                    "ConfirmScreen"},
        FailureCase{"Refused", [] { return std::vector<http::ScriptedReply>{http::ScriptedReply::Answer(Refused(SampleMaster()))}; },
                    "ConfirmScreen"},
        FailureCase{"Maintenance",
                    [] {
                        return std::vector<http::ScriptedReply>{
                            http::ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"m","Code":"503"}})")};
                    },
                    "MaintenanceScreen"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Selvora::Scripts::Scene
