/*
 * Boots a test engine with two registered scenes and checks in which frame and order scene
 * navigation is heard, and how a failed move is logged. A hook built from a template and a
 * controller built by the boot scene both write to one journal through a global pointer. Journal
 * entries carry the engine's frame number, so a single expected list pins down timing and order
 * together. The fixture has to set the pointer and register scenes, template and initialiser
 * before a test calls Boot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/container/Container.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/hook/Hooker.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Procedure::Scene {
namespace {

using ::testing::ElementsAre;
using Argument = INavigationService::Argument;

// Global because the engine builds the controller and the hook, which leaves no way to hand them
// the fixture. Null outside a running test, and Note then drops its text.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& text) {
    if (journal)
        journal->push_back("[" + std::to_string(engine::Engine::Current().clock().FrameCount) + "] " + text);
}

std::string Describe(const Argument& a) {
    // The pointer is null when the argument holds something other than a string, so an empty text
    // prints as '' and a missing one as (not text).
    const auto* text = a->Argument().As<std::string>();
    return "\"" + a->BeforeScene()->Name().value_or("?") + "\"->\"" + a->AfterScene()->Name().value_or("?") +
           "\" " + (text ? "'" + *text + "'" : std::string("(not text)"));
}

// A scene's controller: listens to the navigation event from the moment its scene comes up.
class ControllerScene : public engine::Component {
protected:
    void Start() override {
        Note("controller starts");
        // Subscribing as late as Start is early enough: the event for the controller's own scene
        // follows in the same frame.
        Di::DiExtends::GetManager<SceneFlow>(*this)
            .NavigationService()
            .Navigated()
            .AsObservable()
            .Subscribe([](const Argument& a) { Note("Navigated " + Describe(a)); })
            .AddTo(*this);
    }
};

// A hook of scene flow that takes part in every scene load, as the game's scene hooks do.
class LoadingWatchHook : public Hook::Hooker {
public:
    void Hook(lang::Object, Di::BaseManager& manager) override {
        // The reference form of dynamic_cast throws std::bad_cast if the hook is ever attached to
        // another manager.
        auto& flow = dynamic_cast<SceneFlow&>(manager);
        flow.NavigationService()
            .SceneLoadingSequence()
            .Before()
            .Recieve([](const Argument& a) {
                Note("loading Before " + Describe(a));
                // Return ends at once, so the hook watches the load without holding it up.
                return rx::Return(rx::Unit{});
            })
            .AddTo(*this);
    }
};

class SceneFlowTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &journal_;
        RegisterScene("Boot", [](engine::Scene) {
            engine::GameObject::Create("Controller").AddComponent<ControllerScene>();
        });
        RegisterScene("Next");
        // No test creates the hook directly; its "loading Before" lines show that scene flow
        // brought this template to life.
        RegisterTemplate("Hook/SceneFlow/LoadingWatch",
                         [](engine::GameObject& root) { root.AddComponent<LoadingWatchHook>(); });
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad, [] {
            Note("initialiser");
            SceneFlow::Initialize();
        });
    }
    void TearDown() override {
        // Cleared before the base class tears the engine down, so late notices are dropped.
        journal = nullptr;
        EngineTest::TearDown();
    }

    SceneFlow& Flow() { return Di::Container::BindToManager<SceneFlow>(); }

    std::vector<std::string> journal_;
};

TEST_F(SceneFlowTest, OneFrameAfterStartUpTheBootSceneGetsItsFirstNavigationEvent) {
    ASSERT_TRUE(GetEngine().Boot("Scenes/Boot.scene"));
    RunFrames(3);
    // The initialiser runs in frame 0, before any scene object starts; the other three entries
    // share frame 1, with the loading phase ahead of the Navigated event.
    EXPECT_THAT(journal_, ElementsAre("[0] initialiser", "[1] controller starts",
                                      "[1] loading Before \"\"->\"Scenes/Boot.scene\" ''",
                                      "[1] Navigated \"\"->\"Scenes/Boot.scene\" ''"));
    auto& service = Flow().NavigationService();
    EXPECT_EQ(service.OldScene()->Name(), "");
    EXPECT_EQ(service.LatestScene()->Name(), "Scenes/Boot.scene");
    ASSERT_NE(service.LatestArgumentType<std::string>(), nullptr);
    EXPECT_EQ(*service.LatestArgumentType<std::string>(), "");

    // Looks the manager up by its path in the object tree, to show that the container's instance
    // is the one living there.
    const engine::GameObject* object = engine::GameObject::Find("DontDestroyedManager (QX)/SceneFlow (QX)");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<SceneFlow>(), &Flow());
}

// Scene flow hears the sequences' error notices and reports nothing: the failed move is logged
// once, by its navigator.
TEST_F(SceneFlowTest, AFailedMoveIsLoggedOnce) {
    ASSERT_TRUE(GetEngine().Boot("Scenes/Boot.scene"));
    RunFrames(2);
    auto& service = Flow().NavigationService();
    auto failing = service.InitializeSequence().Do().Recieve(
        [](const Argument&) { return rx::Throw<rx::Unit>(lang::InvalidOperationException("no music")); });
    // The empty braces pass no text, which is why the journal ends with (not text).
    service.Navigator().MoveNavigate.Execute("Next", {}, NavigateOption::UnloadThis);
    RunFrames(4);
    EXPECT_THAT(
        LogTexts(engine::LogType::Error),
        ElementsAre("MoveNavigate: the move from \"Scenes/Boot.scene\" to \"Next\" failed: no music"));
    // The loading notice is still the last entry, so the failed move raised no Navigated event for
    // the controller.
    EXPECT_EQ(journal_.back(), "[2] loading Before \"Scenes/Boot.scene\"->\"Next\" (not text)");
}

}  // namespace
}  // namespace Dravo::Procedure::Scene
