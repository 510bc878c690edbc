/*
 * Builds a scenario manager from a small hook template and checks how the objects gathered by the
 * hook are found, cached and replaced. BuildHook lays out the object tree, the fixture registers
 * it and initialises the manager, and the tests then start from the component the manager holds.
 * Through it they reach the accessors, which search beneath a given object for a component. The
 * last test follows the canvas that borrows a camera from the same tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioLoadWaitView.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "game/kit/scenario/ScenarioOverUiCanvas.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/scenario/Managers.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Scenario {
namespace {

// Parenting matters here: the accessors search below the object they were given, so a component
// placed elsewhere would not be found.
engine::GameObject& Child(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform());
}

// The manager's hook template with the engine's four objects; the sound manager, the starter and
// the loading view sit on children, the view's inactive.
void BuildHook(engine::GameObject& root) {
    engine::GameObject& manageres = Child("Manageres", root);
    Child("Sound", manageres).AddComponent<scenario::SoundManager>();
    engine::GameObject& cameras = Child("CameraManager", manageres);
    cameras.AddComponent<scenario::CameraManager>();
    // The canvas finds its camera root by this name, so the object must use the same constant.
    engine::GameObject& overUi = Child(ScenarioOverUiCanvas::CameraName, cameras);
    overUi.AddComponent<scenario::CameraRoot>();
    engine::GameObject& letterBox = Child("LetterBoxCamera", overUi);
    // The camera shares an object with the letter-box component, whose CachedCamera the canvas
    // test reads.
    letterBox.AddComponent<ui::Camera>();
    letterBox.AddComponent<scenario::LetterBoxCamera>();
    engine::GameObject& engines = Child("Engines", root);
    engines.AddComponent<scenario::PlayEngine>();
    engine::GameObject& extensions = Child("Extensions", root);
    auto* starter = Child("Starter", extensions).AddComponent<ScenarioEngineStarter>();
    engine::GameObject& ui = Child("Ui", root);
    engine::GameObject& view = Child("View", ui);
    view.AddComponent<ScenarioLoadWaitView>();
    view.SetActive(false);
    // The references are set last, when the whole tree exists. Apart from the starter, which is
    // passed as a component, they are the roots of the searches.
    root.AddComponent<ScenarioComponentHook>()->SetReferences(&manageres, &engines, &extensions, &ui,
                                                              starter);
}

class ScenarioHostTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template must be registered before Initialize, which builds the hook from it.
        RegisterTemplate("Hook/ScenarioManager/TestHook", &BuildHook);
        ScenarioManager::Initialize();
        component = Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr)
                        .GetScenarioEngine()
                        .GetScenarioComponent();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // unchecked.
        ASSERT_NE(component, nullptr);
    }
    ScenarioComponent* component = nullptr;
};

TEST_F(ScenarioHostTest, TheHookGathersTheEngineObjectsOfTheTemplate) {
    EXPECT_EQ(component->EnginesObject->name(), "Engines");
    EXPECT_EQ(component->UiObject->name(), "Ui");
    EXPECT_NE(component->ScenarioEngines.Engine(), nullptr);
    EXPECT_EQ(component->EngineStarter->name(), "Starter");
    EXPECT_EQ(FindScenarioEngine(), component->ScenarioEngines.Engine());
    // One engine for the process: a second initialiser finds the same manager.
    ScenarioComponentHook::Initialize();
    EXPECT_EQ(
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().GetScenarioComponent(),
        component);
}

// Code that holds only the interfaces reads what the hook gathered and can replace it.
TEST_F(ScenarioHostTest, TheInterfacesReachAndReplaceWhatTheHookGathered) {
    IScenarioEngine& holder = Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine();
    // Both names refer to one object, so a component set through the holder must show up in the
    // reader.
    const IScenarioEngineGetter& reader = holder;
    ASSERT_EQ(reader.GetScenarioComponent(), component);

    // The read and write interfaces are two views of the same component, which is why a value set
    // through one is read back through the other.
    IScenarioComponentGetter& read = *component;
    EXPECT_EQ(read.GetManageresObject()->name(), "Manageres");
    EXPECT_EQ(read.GetEnginesObject()->name(), "Engines");
    EXPECT_EQ(read.GetExtensionsObject()->name(), "Extensions");
    EXPECT_EQ(read.GetEngineStarter()->name(), "Starter");
    EXPECT_EQ(read.GetScenarioEngines().Engine(), FindScenarioEngine());
    EXPECT_NE(read.GetManageres().SoundManager(), nullptr);
    EXPECT_NE(read.GetExtensions().ScenarioEngineStarter(), nullptr);
    EXPECT_NE(read.GetUi().ScenarioLoadWaitView(), nullptr);

    // A second engine's objects, set through the interface, are what the accessors search next.
    engine::GameObject& other = engine::GameObject::Create("OtherEngines");
    auto* otherEngine = other.AddComponent<scenario::PlayEngine>();
    IScenarioComponent& write = *component;
    write.SetEnginesObject(&other);
    // The engines object and the accessor that searches it are set by separate calls, so both are
    // replaced to keep them in step.
    write.SetScenarioEngines(ScenarioEngines(&other));
    write.SetEngineStarter(nullptr);
    EXPECT_EQ(read.GetEnginesObject(), &other);
    EXPECT_EQ(read.GetScenarioEngines().Engine(), otherEngine);
    EXPECT_EQ(read.GetEngineStarter(), nullptr);

    // Only the engines object is given. The engine is still found below, because the constructor
    // builds the accessor from that object.
    auto replaced = std::make_shared<ScenarioComponent>(nullptr, &other, nullptr, nullptr, nullptr);
    holder.SetScenarioComponent(replaced);
    // The holder shares ownership of the new component and hands out a plain pointer to it. From
    // here on the fixture's own pointer no longer names the current component.
    EXPECT_EQ(reader.GetScenarioComponent(), replaced.get());
    EXPECT_EQ(reader.GetScenarioComponent()->GetScenarioEngines().Engine(), otherEngine);
}

TEST_F(ScenarioHostTest, AnAccessorKeepsItsComponentUntilItIsDestroyed) {
    Manageres& manageres = component->Manageres;
    scenario::SoundManager* first = manageres.SoundManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manageres.SoundManager(), first);
    // Two requests have cost one search; the second was answered from the cache.
    EXPECT_EQ(manageres.SoundLookup().Searches(), 1);

    engine::GameObject& replacement = Child("Sound2", *component->ManageresObject.Get());
    auto* second = replacement.AddComponent<scenario::SoundManager>();
    EXPECT_EQ(manageres.SoundManager(), first);  // the cache holds while the first lives
    engine::Destroy(first);
    // The destroyed component is dropped with the frame, after which the cached pointer counts as
    // gone and the next request searches again.
    RunFrames(1);
    EXPECT_EQ(manageres.SoundManager(), second);
    EXPECT_EQ(manageres.SoundLookup().Searches(), 2);

    // None found is cached as none, and the next request looks again.
    engine::Destroy(second);
    RunFrames(1);
    EXPECT_EQ(manageres.SoundManager(), nullptr);
    EXPECT_EQ(manageres.SoundManager(), nullptr);
    // The two earlier searches plus one for each of the two requests that found nothing.
    EXPECT_EQ(manageres.SoundLookup().Searches(), 4);
}

TEST_F(ScenarioHostTest, TheUiSearchTakesInactiveObjectsAndTheExtensionsSearchDoesNot) {
    // The template leaves the view inactive, so finding it shows that this search includes
    // inactive objects, and looking it up does not activate it.
    ScenarioLoadWaitView* view = component->Ui.ScenarioLoadWaitView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject().activeSelf());

    // The direct reference to the starter is taken first, because the search cannot return it
    // while its object is inactive.
    engine::Component* starter = component->EngineStarter.Get();
    ASSERT_NE(starter, nullptr);
    starter->gameObject().SetActive(false);
    EXPECT_EQ(component->Extensions.ScenarioEngineStarter(), nullptr);
    starter->gameObject().SetActive(true);
    // The earlier miss does not stick: once the object is active again a new search finds it.
    EXPECT_EQ(component->Extensions.ScenarioEngineStarter(), starter);
}

TEST_F(ScenarioHostTest, TheOverUiCanvasRestoresTheCameraCurrentAtTheSwitchToTrue) {
    engine::GameObject& object = engine::GameObject::Create("Canvas");
    auto* canvas = object.AddComponent<ui::Canvas>();
    auto* first = engine::GameObject::Create("First").AddComponent<ui::Camera>();
    auto* second = engine::GameObject::Create("Second").AddComponent<ui::Camera>();
    canvas->SetWorldCamera(first);
    auto* over = object.AddComponent<ScenarioOverUiCanvas>();
    // The canvas must be assigned before the first frame, in which the component applies its
    // initial false state.
    over->canvas = canvas;
    RunFrames(1);
    // Coming up false: the remembered default is none yet.
    EXPECT_EQ(canvas->worldCamera(), nullptr);

    // This is the letter-box camera of the template, reached along the path by which the switch to
    // true is expected to pick it.
    ui::Camera* overUi = component->Manageres.CameraManager()
                             ->FindCameraRoot(ScenarioOverUiCanvas::CameraName)
                             ->LetterBox()
                             ->CachedCamera();
    ASSERT_NE(overUi, nullptr);
    // Set while the view is off, so the switch to true remembers the second camera and not the
    // first one.
    canvas->SetWorldCamera(second);
    over->OverView.SetValue(true);
    EXPECT_EQ(canvas->worldCamera(), overUi);
    over->OverView.SetValue(false);
    EXPECT_EQ(canvas->worldCamera(), second);

    // A second round with the other camera shows that the default is taken anew at each switch to
    // true: a value remembered once would bring back the second camera.
    canvas->SetWorldCamera(first);
    over->OverView.SetValue(true);
    over->OverView.SetValue(false);
    EXPECT_EQ(canvas->worldCamera(), first);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
