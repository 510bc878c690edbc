/*
 * Binds managers through the container in a test engine with scenes A, B and C, and checks when a
 * manager ends as scenes load, unload and change places as the active one. Each of the two manager
 * classes asks its scope for one lifetime in SetupLifeCycle. The scene tests bind a manager, run a
 * frame so that its lifetime can start, and then move the scenes. A Handle is used where the
 * manager may be gone by the time it is looked at. The last two tests cover DontDestroy and the
 * connection state, and need no scene change.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/Container.h"
#include "framework/core/container/LiveActiveScene.h"
#include "framework/core/container/LiveNextActiveScene.h"
#include "framework/core/container/SystemConnection.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Di::BaseManager;
using Dravo::Di::Container;
using Dravo::Di::Scope;

class SceneBoundManager : public BaseManager {
protected:
    void SetupLifeCycle(Scope& scope) override {
        // Two requests for the same lifetime must give one component, not a second that would
        // watch the scene as well. The first test confirms this by counting a single
        // LiveActiveScene on the game object.
        auto* first = scope.LiveActiveScene();
        auto* second = scope.LiveActiveScene();
        EXPECT_EQ(first, second);
    }
};

class NextSceneBoundManager : public BaseManager {
protected:
    void SetupLifeCycle(Scope& scope) override { (void)scope.LiveNextActiveScene(); }
};

class LifetimeTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"A", "B", "C"}) RegisterScene(name);
    }
    void Unload(engine::Scene scene) {
        auto operation = GetEngine().Scenes().UnloadSceneAsync(scene);
        RunFrames(1);
        // ASSERT_TRUE leaves only this helper when it fails; the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(operation->isDone());
    }
};

TEST_F(LifetimeTest, LiveActiveSceneEndsTheManagerWithTheSceneActiveAtItsStart) {
    engine::Scene a = LoadScene("A");
    engine::Handle<SceneBoundManager> manager(&Container::BindToManager<SceneBoundManager>());
    EXPECT_EQ(manager->gameObject().GetComponents<Dravo::Di::LiveActiveScene>().size(), 1u);
    RunFrames(1);  // the lifetime component starts and records A

    // B is loaded beside A and never made active, so its unload must leave the manager switched
    // on.
    Unload(LoadScene("B", engine::LoadSceneMode::Additive));
    EXPECT_TRUE(manager->gameObject().activeSelf());

    engine::Scene c = LoadScene("C", engine::LoadSceneMode::Additive);
    // The active scene changes before A goes. The manager is tied to the scene recorded at its
    // start, so A's unload must still end it although C is the active one by then.
    GetEngine().Scenes().SetActiveScene(c);
    (void)GetEngine().Scenes().UnloadSceneAsync(a);
    GetEngine().RunFrame();  // A unloads in the scene step of this frame; the manager goes at its end
    EXPECT_EQ(manager.Get(), nullptr);
}

TEST_F(LifetimeTest, AManagerSwitchedOffByItsLifetimeIsReplacedAtOnce) {
    engine::Scene a = LoadScene("A");
    // A plain pointer is enough here, because it is only compared by address later and never
    // followed.
    SceneBoundManager* old = &Container::BindToManager<SceneBoundManager>();
    RunFrames(1);
    engine::Scene b = LoadScene("B", engine::LoadSceneMode::Additive);
    GetEngine().Scenes().SetActiveScene(b);

    SceneBoundManager* fresh = nullptr;
    // Binding from inside the unload notice asks for a manager while the old one has not yet been
    // removed, since that happens at the end of the frame. The container must therefore make a new
    // one instead of handing back the one that is about to go.
    auto listener = GetEngine().Scenes().sceneUnloaded().Connect([&](engine::Scene) {
        fresh = &Container::BindToManager<SceneBoundManager>();  // same frame, after the unload notice
    });
    (void)GetEngine().Scenes().UnloadSceneAsync(a);
    GetEngine().RunFrame();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
}

TEST_F(LifetimeTest, DisposingLiveActiveSceneKeepsTheManager) {
    LoadScene("A");
    engine::Handle<SceneBoundManager> manager(&Container::BindToManager<SceneBoundManager>());
    RunFrames(1);
    // Disposing takes only the lifetime component away, not the manager's object. The later unload
    // of A would have ended the manager had the component stayed.
    manager->GetComponent<Dravo::Di::LiveActiveScene>()->Dispose();
    RunFrames(1);
    EXPECT_EQ(manager->GetComponent<Dravo::Di::LiveActiveScene>(), nullptr);

    LoadScene("B");  // A unloads
    RunFrames(1);
    EXPECT_NE(manager.Get(), nullptr);
}

TEST_F(LifetimeTest, LiveNextActiveSceneOutlivesOneSceneAndEndsWithTheNext) {
    struct Case {
        const char* name;
        engine::LoadSceneMode mode;
    };
    // The engine tells of the unload of the active scene before its active-scene change for a
    // single load, after it when the active scene is unloaded by itself.
    for (const Case& c : {Case{"single loads", engine::LoadSceneMode::Single},
                          Case{"additive loads", engine::LoadSceneMode::Additive}}) {
        SCOPED_TRACE(c.name);
        // Each case begins on a restarted engine, so the scenes are registered again before the
        // first load.
        Restart();
        for (const char* name : {"A", "B", "C"}) RegisterScene(name);
        engine::Scene a = LoadScene("A");
        engine::Handle<NextSceneBoundManager> manager(&Container::BindToManager<NextSceneBoundManager>());
        RunFrames(1);
        // Goes from the current scene to the next in the way the case asks for. A single load
        // replaces the current scene by itself; an additive one leaves both loaded, so the current
        // scene is unloaded by hand and given a frame of its own. The loaded scene is returned
        // because the following move has to unload it.
        auto move = [&](const char* next, engine::Scene current) {
            engine::Scene loaded = LoadScene(next, c.mode);
            if (c.mode == engine::LoadSceneMode::Additive) {
                // The current scene unloads while still active.
                (void)GetEngine().Scenes().UnloadSceneAsync(current);
                RunFrames(1);
            }
            RunFrames(1);
            return loaded;
        };

        // Bound in A, the manager survives the move to B and from then on reports that it is in
        // its next scene. The move from B to C ends it, in both cases.
        engine::Scene b = move("B", a);
        ASSERT_NE(manager.Get(), nullptr);
        EXPECT_TRUE(manager->GetComponent<Dravo::Di::LiveNextActiveScene>()->isNextScene());
        move("C", b);
        EXPECT_EQ(manager.Get(), nullptr);
    }
}

TEST_F(LifetimeTest, DontDestroyPutsTheManagerBackUnderTheRoot) {
    BaseManager& manager = Container::BindToManager<SceneBoundManager>();
    // Taking the manager out from under the root first makes the parent check below prove that
    // DontDestroy itself puts it back.
    manager.transform().SetParent(nullptr);
    manager.scope()->DontDestroy();
    EXPECT_EQ(manager.transform().parent(), &Container::GetRootObject().transform());
}

TEST_F(LifetimeTest, SystemConnectionFollowsTheReportedReachability) {
    using engine::InternetReachability;
    // Carrier and local network both count as connected, and the two answers must be opposites for
    // each of the three states.
    for (auto [reachability, connected] : {std::pair{InternetReachability::NotReachable, false},
                                           std::pair{InternetReachability::ViaCarrier, true},
                                           std::pair{InternetReachability::ViaLocalArea, true}}) {
        GetEngine().App().SetInternetReachability(reachability);
        EXPECT_EQ(Dravo::Di::SystemConnection::Connected(), connected);
        EXPECT_EQ(Dravo::Di::SystemConnection::Disconnected(), !connected);
    }
}

}  // namespace
