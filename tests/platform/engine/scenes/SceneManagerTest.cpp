/*
 * Checks the life of scenes: single and additive loads, unloads, objects that persist, lookups,
 * the load clock, failing builders and listeners, and bookkeeping over many loads. The fixture
 * registers three small scenes and listens to the manager's events, so builders, components and
 * events write to one journal whose order is the order of the steps. A load asked for with
 * LoadSceneAsync does its work in the next frame, so a test asks, runs a frame and then looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using engine::LoadSceneMode;
using ::testing::ElementsAre;

// Each scene holds one root named after it with a recorder tagged with it.
class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Boot", "Title", "Home"}) {
            // The name is captured as a pointer, which stays good when the builder runs later
            // because it points to a string literal.
            RegisterScene(name, [this, name](engine::Scene) {
                journal.push_back(std::string(name) + ":build");
                engine::GameObject::Create(std::string(name) + "Root").AddComponent<Recorder>(journal, name);
            });
        }
        auto& scenes = GetEngine().Scenes();
        connections.push_back(scenes.sceneLoaded().Connect([this](engine::Scene s, LoadSceneMode mode) {
            journal.push_back("loaded " + s.name() +
                              (mode == LoadSceneMode::Single ? " single" : " additive"));
        }));
        connections.push_back(scenes.sceneUnloaded().Connect(
            [this](engine::Scene s) { journal.push_back("unloaded " + s.name()); }));
        connections.push_back(
            scenes.activeSceneChanged().Connect([this](engine::Scene from, engine::Scene to) {
                journal.push_back("active " + from.name() + "->" + to.name());
            }));
    }

    engine::SceneManager& Scenes() { return GetEngine().Scenes(); }

    std::vector<std::string> journal;
    // Declared after the journal the listeners write to, so the connections are destroyed before
    // it.
    std::vector<engine::Connection> connections;
};

TEST_F(SceneManagerTest, SingleLoadCompletesNextFrameReplacingTheLoadedScenes) {
    auto& stray = engine::GameObject::Create("Stray");  // in the initial "Untitled" scene
    // The load destroys the object, after which the plain reference must not be used; the handle
    // can still be asked and then reads false.
    const engine::Handle<engine::GameObject> strayHandle(stray);
    auto operation = Scenes().LoadSceneAsync("Boot");
    ASSERT_TRUE(operation);
    bool completed = false;
    operation->OnCompleted([&] { completed = true; });
    // The request alone does nothing visible: no progress, no build and no event until a frame
    // runs.
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(operation->progress(), 0.0f);
    EXPECT_TRUE(journal.empty());

    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(strayHandle);
    // The new scene is built while the old one is still there, and its objects wake only after the
    // old one is gone. The active scene changes before the loaded event, so a listener of that
    // event already sees the new scene as active. Start and the first updates follow in the same
    // frame.
    EXPECT_THAT(journal, ElementsAre("Boot:build", "unloaded Untitled", "Boot:Awake", "Boot:OnEnable",
                                     "active Untitled->Boot", "loaded Boot single", "Boot:Start",
                                     "Boot:Update", "Boot:LateUpdate"));
    EXPECT_EQ(Scenes().GetActiveScene().name(), "Boot");
    EXPECT_EQ(Scenes().GetActiveScene().path(), "Scenes/Boot.scene");
    EXPECT_EQ(Scenes().sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveLoadSitsBesideAndUnloadTakesItsObjects) {
    LoadScene("Boot");
    const engine::Scene title = LoadScene("Title", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes().sceneCount(), 2);
    EXPECT_EQ(Scenes().GetActiveScene().name(), "Boot");
    // An additive load leaves Boot active, so Title is made active by hand; its unload then has to
    // pass that role back.
    EXPECT_TRUE(Scenes().SetActiveScene(title));
    auto* titleRoot = engine::GameObject::Find("TitleRoot");
    ASSERT_NE(titleRoot, nullptr);
    EXPECT_EQ(titleRoot->scene(), title);
    journal.clear();

    auto operation = Scenes().UnloadSceneAsync("Title");
    ASSERT_TRUE(operation);
    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    // The objects go first, then the active role moves to the remaining scene, then the unloaded
    // event goes out. Title gets no update in this frame, as the unload comes before the updates.
    EXPECT_THAT(journal, ElementsAre("Title:OnDisable", "Title:OnDestroy", "active Title->Boot",
                                     "unloaded Title", "Boot:Update", "Boot:LateUpdate"));
    EXPECT_FALSE(title.isLoaded());
    EXPECT_EQ(title.name(), "Title");  // a recorded scene keeps its name for comparisons
    EXPECT_EQ(engine::GameObject::Find("TitleRoot"), nullptr);
}

TEST_F(SceneManagerTest, UnloadOfASceneNotLoadedCompletesAtOnceAndTheLastSceneStays) {
    LoadScene("Boot");
    // Home is registered but not loaded, so there is nothing to wait for and the operation comes
    // back already done, not null.
    auto notLoaded = Scenes().UnloadSceneAsync("Home");
    ASSERT_TRUE(notLoaded);
    EXPECT_TRUE(notLoaded->isDone());
    // Boot is the one scene left and cannot be unloaded; like the unknown name below, this gives
    // null instead of an operation.
    EXPECT_EQ(Scenes().UnloadSceneAsync("Boot"), nullptr);
    EXPECT_EQ(Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 2u);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads) {
    LoadScene("Boot");
    auto& keeper = engine::GameObject::Create("Keeper");
    auto& child = engine::GameObject::Create("KeeperChild", &keeper.transform());
    keeper.AddComponent<Recorder>(journal, "keeper");
    // The root moves to the persistent scene and takes its child along.
    keeper.DontDestroyOnLoad();
    child.DontDestroyOnLoad();  // not a root: stays with its parent, warned
    EXPECT_EQ(keeper.scene(), Scenes().persistentScene());
    EXPECT_EQ(child.scene(), Scenes().persistentScene());
    EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");

    LoadScene("Title");
    LoadScene("Home");
    // Comparing addresses shows that the same object came through both loads, not a copy of it.
    EXPECT_EQ(engine::GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(engine::GameObject::Find("BootRoot"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper:OnDestroy"), 0);
    // The persistent scene is not counted, so one loaded scene gives 1 even while Keeper lives
    // elsewhere.
    EXPECT_EQ(Scenes().sceneCount(), 1);
    EXPECT_TRUE(LogContains("root objects"));
}

TEST_F(SceneManagerTest, LookupsByNameAndPathSeeLoadedScenesOnly) {
    LoadScene("Boot");
    EXPECT_EQ(Scenes().GetSceneByName("Boot"), Scenes().GetSceneByPath("Scenes/Boot.scene"));
    EXPECT_TRUE(Scenes().GetSceneByName("Boot").IsValid());
    // Being registered does not make a scene valid for a lookup: Title can be loaded by name or
    // path but is not found until it is.
    EXPECT_FALSE(Scenes().GetSceneByName("Title").IsValid());
    EXPECT_TRUE(Scenes().IsRegistered("Title"));
    EXPECT_TRUE(Scenes().IsRegistered("Scenes/Title.scene"));
    EXPECT_EQ(Scenes().GetActiveScene().rootCount(), 1);
    EXPECT_EQ(engine::SceneManager::FileName("Scenes/Sub/Home.scene"), "Home");
    // A path needs its extension, and the one below is refused because the fixture has already
    // registered Boot under it.
    EXPECT_THROW(Scenes().Register("Scenes/NoExtension", {}), lang::ArgumentException);
    EXPECT_THROW(Scenes().Register("Scenes/Boot.scene", {}), lang::ArgumentException);
}

TEST_F(SceneManagerTest, TimeSinceSceneLoadRestartsAtEachSingleLoad) {
    // This second must be forgotten by the single load that follows.
    RunFor(1.0);
    LoadScene("Boot");
    RunFor(0.5);
    // The count starts from zero at the load, so only the half second after it is seen.
    EXPECT_DOUBLE_EQ(GetEngine().timeSinceSceneLoad(), 0.5);
    LoadScene("Title", LoadSceneMode::Additive);
    // The additive load does not restart the count but takes one frame of 1/60 s, so 0.5 becomes
    // about 0.5167.
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.5f + 1.0f / 60, 1e-6);
}

TEST_F(SceneManagerTest, ObjectsMadeDuringABuildWakeOnlyAfterIt) {
    std::vector<bool> awakeDuringBuild;
    // The builder captures locals by reference, so the load has to run before this test ends, as
    // it does below.
    RegisterScene("Nested", [&](engine::Scene scene) {
        auto& a = engine::GameObject::Create("A");
        a.AddComponent<Recorder>(journal, "nested");
        awakeDuringBuild.push_back(a.activeInHierarchy());
        // The object lands in the scene being built although an additive load leaves another scene
        // active.
        EXPECT_EQ(a.scene(), scene);
    });
    journal.clear();
    LoadScene("Nested", LoadSceneMode::Additive);
    EXPECT_THAT(awakeDuringBuild, ElementsAre(false));
    EXPECT_EQ(journal.front(), "nested:Awake");
}

TEST_F(SceneManagerTest, ThrowingListenersDoNotStopALoad) {
    // This listener throws in the middle of the load, after the scene has been built and woken.
    auto throwing = Scenes().sceneLoaded().Connect(
        [](engine::Scene, LoadSceneMode) { throw std::runtime_error("listener failed"); });
    auto operation = Scenes().LoadSceneAsync("Boot");
    bool completed = false;
    operation->OnCompleted([] { throw std::runtime_error("callback failed"); });
    // Added after the throwing callback, so it runs only if that exception is caught for each
    // callback separately.
    operation->OnCompleted([&] { completed = true; });
    RunFrames(1);
    EXPECT_TRUE(completed);
    // Each exception ends up as an error naming where it arose, with the scene event ahead of the
    // operation's callbacks.
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"a listener of a scene load: listener failed",
                                        "a completion callback of a scene operation: callback failed"}));
}

TEST_F(SceneManagerTest, ManyLoadsKeepTheSceneBookkeepingFlat) {
    // A round makes four unloads: each single load replaces the scene before it, and the additive
    // Boot at index 1 is then unloaded. It ends with Home alone, so every round starts from the
    // same state after the first.
    const auto round = [this] {
        for (const char* name : {"Boot", "Title", "Home"}) LoadScene(name);
        LoadScene("Boot", LoadSceneMode::Additive);
        auto unload = Scenes().UnloadSceneAsync(Scenes().GetSceneAt(1));
        RunFrames(1);
        journal.clear();
    };
    // Five rounds of four give 20 unloads before anything is measured.
    for (int i = 0; i < 5; ++i) round();  // enough unloads to fill what is kept of them
    const auto records = Scenes().recordCount();
    const auto objects = GetEngine().liveInstanceCount();
    const auto work = rx::FrameScheduler::Current()->PendingCount();
    const engine::Scene early = Scenes().GetActiveScene();
    // These 200 rounds make 800 more unloads, so a record, object or scheduled task left behind by
    // any step would show in the counts below.
    for (int i = 0; i < 200; ++i) round();
    EXPECT_EQ(Scenes().recordCount(), records);
    // The loaded scene, the persistent one, the staging area and the latest unloaded ones.
    EXPECT_EQ(records, 3u + engine::SceneManager::KeptUnloadedScenes);
    EXPECT_EQ(GetEngine().liveInstanceCount(), objects);
    EXPECT_EQ(rx::FrameScheduler::Current()->PendingCount(), work);
    // A scene kept from long ago reads as gone.
    EXPECT_FALSE(early.IsValid());
    EXPECT_FALSE(early.isLoaded());
    // A scene unloaded a moment ago still gives its name; this one has had hundreds of unloads
    // after it and gives an empty one.
    EXPECT_EQ(early.name(), "");
}

// A thrown int stands for anything that is not a std::exception.
TEST_F(SceneManagerTest, ABuilderThatThrowsAnythingLeavesTheLoadWholeAndTheManagerUsable) {
    // One way for a builder to fail, with the text the log must carry for it.
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"Standard", [] { throw std::runtime_error("builder failed"); }, "builder failed"},
        {"Other", [] { throw 42; }, "an exception that is not a std::exception"},
    };
    for (const Case& c : cases) {
        // The function is copied into the builder, which stays registered after this pass of the
        // loop.
        RegisterScene(std::string("Bad") + c.name, [this, fail = c.fail](engine::Scene) {
            // Made before the throw, so the scene is left partly built with one object in it.
            engine::GameObject::Create("Half").AddComponent<Recorder>(journal, "half");
            fail();
        });
        journal.clear();
        auto operation = Scenes().LoadSceneAsync(std::string("Bad") + c.name);
        RunFrames(1);
        EXPECT_TRUE(operation->isDone()) << c.name;
        const std::string path = std::string("Scenes/Bad") + c.name + ".scene";
        // The last error is taken because the log may also hold the one from the case before. For
        // the first case the path is Scenes/BadStandard.scene.
        EXPECT_EQ(LogTexts(engine::LogType::Error).back(), "the builder of scene '" + path + "': " + c.logged);
        // What was built woke with the scene and the events went out as for any load.
        EXPECT_EQ(Scenes().GetActiveScene().path(), path) << c.name;
        EXPECT_THAT(journal, ::testing::IsSupersetOf(std::vector<std::string>{
                                 "half:Awake", "loaded Bad" + std::string(c.name) + " single"}));

        // Objects made afterwards go to the active scene, not to the failed build's, and the next
        // load runs as usual.
        auto& later = engine::GameObject::Create("Later");
        EXPECT_EQ(later.scene(), Scenes().GetActiveScene()) << c.name;
        // A plain single load must still replace the scene whose builder failed, leaving a count
        // of 1.
        LoadScene("Home");
        EXPECT_EQ(Scenes().GetActiveScene().name(), "Home") << c.name;
        EXPECT_EQ(Scenes().sceneCount(), 1) << c.name;
    }
}

}  // namespace
}  // namespace qx::testing
