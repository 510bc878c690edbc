/*
 * Builds the scenario hook in code and registers it with the rest of the scenario content.
 * BuildHook makes four branches under the root, Manageres, Engines, Extensions and Ui, and keeps
 * pointers from the earlier ones to wire the later ones, so their order matters. The hook
 * component comes after them because it is handed the finished branches. Register stores the
 * template, lets the avatars, panels and club scenes register theirs, and adds two initialisers
 * that run before a scene loads.
 */
#include "content/story/Scenario.h"

#include "content/story/ClubScenes.h"
#include "content/story/CommandPanels.h"
#include "content/story/HeartGauge.h"
#include "content/story/SampleAvatars.h"
#include "content/shell/tutorial/Tutorial.h"
#include "game/shell/start/ScenarioResourceStartHook.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/story/replay/PlayStoryScene.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioLoadWaitView.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "game/kit/scenario/ScenarioOverUiCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InitializerPhase.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/scenario/Managers.h"
#include "platform/ui/Ui.h"

namespace Content::Scenario {

namespace {

using namespace Selvora::Scripts::Scenario;

// Sets the parent at creation, so the object does not start out as a root of the scene.
engine::GameObject& Child(const char* name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform());
}

// Pointers kept for wiring are tested before they are dereferenced, so a component that could not
// be added leaves its own links unset while the other branches are still built.
void BuildHook(engine::GameObject& root) {
    engine::GameObject& manageres = Child("Manageres", root);
    manageres.AddComponent<scenario::BootCustomProjectSetting>();
    manageres.AddComponent<scenario::SoundManager>();
    engine::GameObject& files = Child("AssetFileManager", manageres);
    files.AddComponent<scenario::AssetFileManager>();
    files.AddComponent<ScenarioCustomFileManager>();
    manageres.AddComponent<scenario::FileIoManager>();
    manageres.AddComponent<scenario::ConvertFileListManager>();
    manageres.AddComponent<scenario::StaticAssetManager>();
    manageres.AddComponent<scenario::AssetPackInfoManager>();
    manageres.AddComponent<scenario::WrapperMoviePlayer>();
    engine::GameObject& cameras = Child("CameraManager", manageres);
    cameras.AddComponent<scenario::CameraManager>();
    // Takes its name from the constant in ScenarioOverUiCanvas, so that a rename there carries
    // over to this camera object.
    engine::GameObject& overUi = Child(ScenarioOverUiCanvas::CameraName, cameras);
    overUi.AddComponent<scenario::CameraRoot>();
    engine::GameObject& letterBox = Child("LetterBoxCamera", overUi);
    // Cameras with a higher depth draw later, so at 100 the letter box comes over cameras with a
    // lower depth.
    letterBox.AddComponent<ui::Camera>()->SetDepth(100);
    letterBox.AddComponent<scenario::LetterBoxCamera>();

    engine::GameObject& engines = Child("Engines", root);
    // Kept because the starter, the input object and the loading view below are all given this
    // same engine.
    auto* play = engines.AddComponent<scenario::PlayEngine>();
    engines.AddComponent<scenario::Page>();
    // Needed again in the Ui branch, where it gets the parent for its buttons and is bound to the
    // command manager.
    auto* selection = engines.AddComponent<scenario::SelectionManager>();
    engines.AddComponent<scenario::ScenarioPlayer>();
    engines.AddComponent<scenario::Config>();
    engines.AddComponent<scenario::DataManager>();
    engines.AddComponent<scenario::SettingData>();
    engines.AddComponent<scenario::GraphicManager>();
    engines.AddComponent<scenario::BacklogManager>();
    engines.AddComponent<scenario::SaveManager>();
    engines.AddComponent<scenario::SystemSaveData>();
    engines.AddComponent<scenario::MessageWindowManager>();
    engines.AddComponent<scenario::GuiManager>();
    engines.AddComponent<scenario::EffectManager>();
    engines.AddComponent<scenario::GraphicRenderTextureManager>();
    engines.AddComponent<DefaultCustomCommands>();
    // Its fields are filled in the Ui branch, since the gauge and the start panel do not exist
    // yet.
    auto* game = engines.AddComponent<CustomCommandManager>();

    engine::GameObject& extensions = Child("Extensions", root);
    engine::GameObject& starterObject = Child("ScenarioEngineStarter", extensions);
    auto* starter = starterObject.AddComponent<ScenarioEngineStarter>();
    if (starter != nullptr) {
        // The chapters of the catalogue label "ScenarioContents".
        starter->chapterKeyList = {"Scenario/Chapters/Game.chapter",  "Scenario/Chapters/Tutorial.chapter",
                                   "Scenario/Chapters/Aoi.chapter",   "Scenario/Chapters/Hiyori.chapter",
                                   "Scenario/Chapters/Ruri.chapter",  "Scenario/Chapters/Tsumugi.chapter",
                                   "Scenario/Chapters/Kanon.chapter", "Scenario/Chapters/Mikoto.chapter"};
        starter->engine = play;
    }

    engine::GameObject& uiObject = Child("Ui", root);
    auto* canvas = uiObject.AddComponent<ui::Canvas>();
    // Canvases with a higher sorting order draw on top, so this one covers those below 50 and lies
    // under those above it.
    if (canvas != nullptr) canvas->SetSortingOrder(50);
    uiObject.AddComponent<ui::GraphicRaycaster>();
    uiObject.AddComponent<scenario::SystemUi>();
    // The club's widgets live with the engine, so the commands parsed at its boot hold them:
    // the gauge under the input object, the start panel above the choices.
    engine::GameObject& gauge = HeartGauge::Place(uiObject);
    // The order of the siblings decides who gets a tap, as later ones lie on top. The full-screen
    // input covers the gauge, while the choices and the start panel made after it stay reachable
    // above it. Moving it to the end would let it take the taps meant for their buttons.
    engine::GameObject& input = Child(scenario::ScenarioInput::ObjectName, uiObject);
    input.AddComponent<ui::RectTransform>()->Stretch();
    // Alpha 0 keeps the image unseen, but the raycaster needs a graphic to hit. Without it, taps
    // on the empty screen would not reach the input object.
    input.AddComponent<ui::Image>()->SetColor({0, 0, 0, 0});
    if (auto* tap = input.AddComponent<scenario::ScenarioInput>(); tap != nullptr && play != nullptr)
        tap->SetEngine(*play);
    engine::GameObject& choices = Child("Selections", uiObject);
    choices.AddComponent<ui::RectTransform>()->Stretch();
    // The choice buttons go under this object, which places them above the input area.
    if (selection != nullptr) selection->SetButtonParent(&choices.transform());
    engine::GameObject& start = CommandPanels::PlaceScenarioStart(uiObject);
    // Has to follow the creation of the gauge and the start panel, whose addresses are stored
    // here. The selection is bound last, and only when that component exists.
    if (game != nullptr) {
        game->_scenarioUiCanvas = &uiObject;
        game->_selecterList = Content::Shell::Tutorial::CharacterSelecterList();
        game->_selecterDetail = Content::Shell::Tutorial::CharacterSelecterDetail();
        game->_tutorialTapTarget = Content::Shell::Tutorial::TapTargetPointer();
        game->_selvoraHeartGauge = &gauge;
        game->_selvoraScenarioStart = &start;
        CommandPanels::Give(*game);
        if (selection != nullptr) game->BindSelection(*selection);
    }
    engine::GameObject& message = Child("DescriptionMessageWindow", uiObject);
    message.AddComponent<DescriptionMessageWindow>();
    // Made after the other children of the canvas, so the loading view covers them while it is
    // shown.
    engine::GameObject& viewObject = Child("ScenarioLoadWaitView", uiObject);
    auto* view = viewObject.AddComponent<ScenarioLoadWaitView>();
    if (view != nullptr) {
        engine::GameObject& bar = Child("LoadingBar", viewObject);
        view->loadingBar = bar.AddComponent<ui::Image>();
        view->textMain = Child("TextMain", viewObject).AddComponent<ui::RichText>();
        view->textCount = Child("TextCount", viewObject).AddComponent<ui::RichText>();
        view->starter = starter;
        view->engine = play;
    }
    // Switched off only once its bar, texts, starter and engine are set, so it is complete when it
    // is first shown.
    viewObject.SetActive(false);
    if (auto* over = uiObject.AddComponent<ScenarioOverUiCanvas>()) over->canvas = canvas;

    // The starter can be null here, unlike the four objects, so code that reads it back from the
    // component has to test it.
    if (auto* hook = root.AddComponent<ScenarioComponentHook>())
        hook->SetReferences(&manageres, &engines, &extensions, &uiObject, starter);
    // After the component is gathered: the content check boots the engine through it.
    if (auto* start = root.AddComponent<Selvora::Scripts::ResourceLoad::ScenarioResourceStartHook>())
        start->SetLoadingOrder(1);
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate("Hook/ScenarioManager/ScenarioHook", &BuildHook);
    SampleAvatars::Register(engine);
    CommandPanels::Register(engine);
    ClubScenes::Register(engine);
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &ScenarioManager::Initialize);
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &ScenarioComponentHook::Initialize);
    // The replay scene finds the host's engine itself: the engine outlives every scene.
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_PlayStory), [](engine::Scene) {
        // The scene's content is this one object, made in code when the scene is built.
        engine::GameObject::Create("PlayStoryScene").AddComponent<Selvora::Scripts::Scene::PlayStoryScene>();
    });
}

}  // namespace Content::Scenario
