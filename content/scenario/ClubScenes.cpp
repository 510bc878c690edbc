/*
 * Builds the widget trees of two club scenes in code and wires them to their controllers. The club
 * base collects its widgets in one struct and hands that over at the end. The scenario scene
 * builds a heart gauge and a start panel, passes both to a command registrar found among the
 * loaded objects, and adds its own controller last. Each gauge half gets an animator whose
 * controller is also assembled here, from states, triggers and timed returns.
 */
#include "content/scenario/ClubScenes.h"

#include <memory>
#include <string>

#include "content/club/Club.h"
#include "content/shell/Layout.h"
#include "content/shell/RewardPanels.h"
#include "game/club/character/CharacterRow.h"
#include "game/server/scene/SceneInfo.h"
#include "game/server/ui/StateMachineObservalbes.h"
#include "game/shell/cosbase/CosBaseScene.h"
#include "game/story/gauge/SelvoraActiveCounter.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scene/ScenarioScene.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Scenario::ClubScenes {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Scene = Selvora::Scripts::Scene;
namespace Ui = Selvora::Scripts::Ui;

// One action mark per action of a visit.
constexpr int CounterMarks = 5;

void CosBase(engine::Scene) {
    auto& root = engine::GameObject::Create("CosBaseScene");
    CameraCanvas(root, 0);
    Scene::CosBaseScene::Widgets w;
    auto& window = Child(root, "MessageWindow", {0, 600}, {1000, 240});
    w.TxtMessage = Label(window, "Message", {0, 0}, {960, 200});
    // "btnEnter": the tutorial's club step points at the Enter by this name.
    w.BtnEnter = Button(root, "btnEnter", {0, -600}, {480, 160});
    // The row is optional: if the template does not load, the scene is built without it and the
    // widget field is left as it was.
    if (const auto* source = engine::Resources::Current().Load(Content::Club::CharacterRowPath)) {
        auto& row = engine::Instantiate(*source, &root.transform());
        // Replaces the name the clone was given with a plain, predictable one.
        row.SetName("CharacterRow");
        w.CharacterRow = row.GetComponent<Ui::CharacterRow>();
    }
    w.MenuCanvas = &Child(root, "MenuCanvas", {0, 0}, {1080, 1920}).transform();
    // This is the loaded template itself, not an instance as with the row above; nothing is placed
    // in the scene for it here.
    w.RewardVideoPanel = engine::Resources::Current().Load(Content::Shell::RewardPanels::MessageRewardVideoPanelPath);
    root.AddComponent<Scene::CosBaseScene>()->SetWidgets(w);
}

// "Get" and "Start" play half a second and come to rest; "Full" a little less.
std::shared_ptr<const anim::AnimatorController> GaugeController(std::string_view rest) {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Name = "HeartGauge";
    using Type = anim::AnimatorControllerParameterType;
    controller->Parameters = {{"Start", Type::Trigger}, {"Get", Type::Trigger}, {"Full", Type::Trigger},
                              {"IsOver", Type::Bool}};
    anim::AnimatorControllerLayer layer;
    layer.StateMachine.Name = layer.Name;
    // Takes the state's name from its full path: "Base Layer.X" gives "X". The transitions below
    // use the whole path, so `rest` must start with "Base Layer." and name a state other than the
    // four fixed ones, or the list would hold that state twice.
    const std::string restName(rest.substr(rest.find('.') + 1));
    // The resting states loop, while the three triggered ones play once and are left by the timed
    // transitions below.
    layer.StateMachine.States = {{"Normal", 1, true, 1, {}},  {"Start", 0.5f, false, 1, {}},
                                 {"Get", 0.5f, false, 1, {}}, {"Full", 0.3f, false, 1, {}},
                                 {restName, 1, true, 1, {}}};
    // Attached to the layer's state machine as a whole, not to a single state.
    layer.StateMachine.Behaviours = {anim::MakeBehaviour<Selvora::Scripts::Ui::StateMachineObservalbes>()};
    layer.DefaultState = "Base Layer.Normal";
    auto on = [](const char* trigger) {
        return std::vector<anim::AnimatorCondition>{{anim::AnimatorConditionMode::Trigger, trigger}};
    };
    const std::string restPath(rest);
    // The first three have an empty source, so their trigger can fire from whichever state is
    // playing. The last three have no condition and wait for their state to finish. After "Get",
    // for example, the animator plays 0.5 seconds and settles in the rest state; "Full" does the
    // same after 0.3, but "Start" returns to "Normal".
    layer.Transitions = {{"", "Base Layer.Get", on("Get"), false, 1},
                         {"", "Base Layer.Start", on("Start"), false, 1},
                         {"", "Base Layer.Full", on("Full"), false, 1},
                         {"Base Layer.Get", restPath, {}, true, 1},
                         {"Base Layer.Start", "Base Layer.Normal", {}, true, 1},
                         {"Base Layer.Full", restPath, {}, true, 1}};
    controller->Layers.push_back(std::move(layer));
    return controller;
}

// Builds one half of the heart gauge and returns its three parts through the reference parameters,
// overwriting whatever they held. Each call makes a controller of its own, because the rest state
// differs between the halves.
void Gauge(engine::GameObject& root, const char* name, engine::Vector2 position, std::string_view rest,
           anim::Animator*& animator, ui::Image*& fill, ui::RichText*& value) {
    auto& object = Child(root, name, position, {480, 80});
    animator = object.AddComponent<anim::Animator>();
    animator->SetController(GaugeController(rest));
    fill = Picture(object, "Fill", {0, 0}, {460, 60});
    value = Label(object, "Value", {0, 0}, {200, 60});
}

engine::GameObject& HeartGauge(engine::GameObject& parent) {
    auto& root = Child(parent, "SelvoraHeartGauge", {0, 820}, {1000, 240});
    auto* gauge = root.AddComponent<Ui::SelvoraHeartGauge>();
    // These three are reused for both halves, so the Point parts must be stored in the gauge
    // before the Love call overwrites them.
    anim::Animator* animator = nullptr;
    ui::Image* fill = nullptr;
    ui::RichText* value = nullptr;
    Gauge(root, "Point", {-250, 40}, Ui::SelvoraHeartGauge::StateNormalPoint, animator, fill, value);
    gauge->_animatorPoint = animator;
    gauge->_imgPointGauge = fill;
    gauge->_txtPointValue = value;
    Gauge(root, "Love", {250, 40}, Ui::SelvoraHeartGauge::StateNormalLove, animator, fill, value);
    gauge->_animatorLove = animator;
    gauge->_imgLoveGauge = fill;
    gauge->_txtLoveValue = value;
    gauge->_txtStoryValue = Label(root, "Story", {0, -60}, {400, 60});
    auto& counterObject = Child(root, "Counter", {0, -110}, {600, 60});
    auto* counter = counterObject.AddComponent<Ui::SelvoraActiveCounter>();
    for (int i = 0; i < CounterMarks; ++i) {
        // Centres the row for five marks: i = 0 gives -240, i = 2 gives 0 and i = 4 gives 240. The
        // start value depends on CounterMarks, so change the two together.
        const float x = -240.0f + 120.0f * static_cast<float>(i);
        // Base and mark share one position and are appended in the same pass, so index i means the
        // same action in both lists.
        counter->_imgBaseCounts.emplace_back(Picture(counterObject, "Base" + std::to_string(i), {x, 0}, {60, 60}));
        counter->_imgCounts.emplace_back(Picture(counterObject, "Mark" + std::to_string(i), {x, 0}, {60, 60}));
    }
    gauge->_activeCounter = counter;
    return root;
}

engine::GameObject& ScenarioStart(engine::GameObject& parent) {
    auto& root = Child(parent, "SelvoraScenarioStart", {0, 0}, {1080, 1920});
    auto* start = root.AddComponent<Ui::SelvoraScenarioStart>();
    start->_backgroundPanel = &Child(root, "BackgroundPanel", {0, 0}, {1080, 1920});
    start->_btnScenarioStart = Button(root, "BtnScenarioStart", {0, -400}, {480, 160});
    // The panel starts hidden, and nothing in this builder shows it; whoever uses it has to
    // activate it.
    root.SetActive(false);
    return root;
}

void ScenarioSceneContent(engine::Scene) {
    auto& root = engine::GameObject::Create("ScenarioScene");
    CameraCanvas(root, 10);
    auto& gauge = HeartGauge(root);
    auto& start = ScenarioStart(root);
    // The club commands are made by the host's registrar, which outlives this scene: it is given
    // the widgets of each load anew.
    if (auto* registrar = engine::FindObjectOfType<Selvora::Scripts::Scenario::CustomCommandManager>()) {
        // These are plain addresses of objects in the scene being built, and they replace those of
        // the previous load.
        registrar->_selvoraHeartGauge = &gauge;
        registrar->_selvoraScenarioStart = &start;
    } else {
        engine::Debug::LogWarning("ScenarioScene: no custom command registrar is loaded; the gauge and start panel stay unused");
    }
    // Added last, so that the gauge and the start panel are built and handed over before the
    // controller exists.
    root.AddComponent<Scene::ScenarioScene>();
}

}  // namespace

// Run this before Content::Scenes::Register, which gives an empty builder to SceneInfo paths that
// are still unregistered.
void Register(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_CosBase), CosBase);
    scenes.Register(SceneInfo::SceneName(S::Selvora_Scenes_Scenario), ScenarioSceneContent);
}

}  // namespace Content::Scenario::ClubScenes
