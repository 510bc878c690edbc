/*
 * Builds the tap game's scene, its walker template and the animation controller of the fever
 * character. TapGameContent makes two trees: a world with its own camera, walk areas and modules,
 * and a canvas with gauges, buttons and menus. The modules join them: points and spawner are given
 * the factory, the scene script gets the points, and both fever scripts get the spawner. Walkers
 * and panels are loaded as templates, so their paths must be registered before the scene is built.
 */
#include "content/minigames/tap/TapGame.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "content/kit/RewardPanels.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/FeverAnime.h"
#include "game/minigames/tap/FeverTimeUi.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/SpiritEffectAnimation.h"
#include "game/minigames/tap/SpritTextEffectAnimation.h"
#include "game/minigames/tap/TapGameModules.h"
#include "game/minigames/tap/TapGameScene.h"
#include "game/minigames/tap/WalkAction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/rendering/SpriteRenderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/effects/ParticleSystem.h"
#include "platform/ui/physics/Physics2DRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/WorldRichText.h"
#include "platform/ui/widgets/Slider.h"

namespace Content::MiniGames::Tap {

namespace {

using namespace Content::Shell::Layout;
using S = SceneInfo::SceneEnum;
namespace Game = Selvora::Scripts::TapGame;
namespace Names = Selvora::Scripts::ObjectNames;

constexpr const char* EnemiesAtlas = Game::SdActor::EnemiesAtlas;

// A world object (no rect) under `parent` at a world position.
engine::GameObject& WorldChild(engine::GameObject& parent, std::string name, engine::Vector3 position) {
    auto& object = engine::GameObject::Create(std::move(name), &parent.transform());
    // Set in the parent's space: a pin at 0.9 stays that far above its walker wherever the walker
    // goes. Under the scene's groups, which are put at 0, the same numbers count from the world
    // root.
    object.transform().SetLocalPosition(position);
    return object;
}

// The walk areas' layer, which fingers pass through to the walkers on them.
constexpr std::int32_t IgnoreRaycastLayer = 2;

engine::BoxCollider2D* Area(engine::GameObject& parent, std::string name, engine::Vector3 at, engine::Vector2 size) {
    auto& object = WorldChild(parent, std::move(name), at);
    object.SetLayer(IgnoreRaycastLayer);
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetIsTrigger(true);
    return collider;
}

ui::Slider* Gauge(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = Child(parent, std::move(name), position, {600, 40});
    object.AddComponent<ui::Image>();
    auto* slider = object.AddComponent<ui::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// The walker: collider, walk, gestures and the walker itself on the root; marker, character,
// burst and point text below it. The first walker of a visit draws at these orders.
void SdActorTemplate(engine::GameObject& root) {
    // The touch box is 1 by 1.5 around the root, so it ends at 0.75; the pin at 0.9 and the point
    // text at 1.2 are placed above it.
    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1, 1.5f});
    collider->SetIsTrigger(true);
    root.AddComponent<Game::WalkAction>();
    auto* reporter = root.AddComponent<Game::SelectedReporter>();
    auto* pin = WorldChild(root, "Pin", {0, 0.9f, 0}).AddComponent<engine::SpriteRenderer>();
    // Higher orders draw over lower ones: the text at 2 covers the character at 1, which covers
    // the pin at 0.
    pin->SetSortingOrder(0);
    auto* character = WorldChild(root, "Character", {0, 0, 0}).AddComponent<engine::SpriteRenderer>();
    character->SetSortingOrder(1);
    // Without the atlas no sprite is set here and the walker is still built. "00" must stay among
    // the names RegisterTapGame gives the atlas.
    if (const auto* atlas = engine::Resources::Current().LoadSpriteAtlas(EnemiesAtlas))
        character->SetSprite(atlas->GetSprite("00"));
    auto& burst = WorldChild(root, "SpiritEffect", {0, 0, 0});
    auto* effect = burst.AddComponent<Game::SpiritEffectAnimation>();
    effect->SetWidgets(burst.AddComponent<ui::ParticleSystem>(), 1.0);
    auto& text = WorldChild(root, "PointText", {0, 1.2f, 0});
    auto* label = text.AddComponent<ui::WorldRichText>();
    label->SetSortingOrder(2);
    text.AddComponent<Game::SpritTextEffectAnimation>()->SetWidgets(label);
    // Added last, because it takes the pieces built above; the text animation is fetched back from
    // its object since its pointer was not kept.
    root.AddComponent<Game::SdActor>()->SetWidgets(
        {.SpiritEffectAnime = effect, .SpiritTxtEffectAnime = text.GetComponent<Game::SpritTextEffectAnimation>(),
         .Reporter = reporter, .PinRenderer = pin, .CharacterRenderer = character});
}

// Describes the fever character's moves as data: it starts in Hidden, the Set trigger leads to
// Set, In leads on to In, Out leads to Out, and Out falls back to Hidden without a trigger. The
// controller is returned as const, so changes to it belong in here.
std::shared_ptr<const anim::AnimatorController> FeverController() {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Name = "FeverChara";
    // A trigger and the state it leads to share a name; the conditions below refer to the trigger
    // by that text, so both must be spelled alike.
    for (const char* trigger : {"Set", "In", "Out"}) {
        anim::AnimatorControllerParameter parameter;
        parameter.Name = trigger;
        controller->Parameters.push_back(std::move(parameter));
    }
    anim::AnimatorControllerLayer layer;
    layer.StateMachine.Name = "Base Layer";
    for (const char* name : {"Hidden", "Set", "In", "Out"}) {
        anim::AnimatorState state;
        state.Name = name;
        state.Length = 0.5f;
        layer.StateMachine.States.push_back(std::move(state));
    }
    // States are listed by short name but referred to by full path, so this prefix and the ones
    // below must match the state machine's name.
    layer.DefaultState = "Base Layer.Hidden";
    auto on = [](std::string from, std::string to, const char* trigger) {
        anim::AnimatorStateTransition transition;
        transition.From = std::move(from);
        transition.To = std::move(to);
        transition.Conditions.push_back({anim::AnimatorConditionMode::Trigger, trigger});
        return transition;
    };
    // The In trigger is answered from Set alone, so Set must be fired first; from Hidden the In
    // trigger has no transition.
    layer.Transitions.push_back(on("Base Layer.Hidden", "Base Layer.Set", "Set"));
    layer.Transitions.push_back(on("Base Layer.Set", "Base Layer.In", "In"));
    layer.Transitions.push_back(on("", "Base Layer.Out", "Out"));
    anim::AnimatorStateTransition back;
    back.From = "Base Layer.Out";
    back.To = "Base Layer.Hidden";
    // This transition has no condition, so time rather than a trigger ends Out, and the character
    // is back in Hidden, ready for the next Set.
    back.HasExitTime = true;
    layer.Transitions.push_back(std::move(back));
    controller->Layers.push_back(std::move(layer));
    return controller;
}

void TapGameContent(engine::Scene) {
    auto& world = engine::GameObject::Create("TapGameWorld");
    // The view of the walk areas; its raycaster lets fingers reach the walkers under the UI.
    auto& eye = WorldChild(world, "WorldCamera", {0, 0, -10});
    auto* camera = eye.AddComponent<ui::Camera>();
    // Half the visible height, so 20 units are seen from top to bottom; at 1080 by 1920 the width
    // is 20 * 1080 / 1920 = 11.25.
    camera->SetOrthographicSize(10);
    camera->SetDepth(-1);
    // 1 << 2 is 4, and its complement keeps every layer but that one: walkers get the touch, the
    // areas around them do not.
    eye.AddComponent<ui::Physics2DRaycaster>()->SetEventMask(~(1 << IgnoreRaycastLayer));
    auto& modulesObject = WorldChild(world, "Modules", {0, 0, 0});
    auto* factory = modulesObject.AddComponent<Game::ActorFactoryModule>();
    auto* reports = modulesObject.AddComponent<Game::SelectedReportModule>();
    auto* points = modulesObject.AddComponent<Game::PointModule>();
    auto* spawner = modulesObject.AddComponent<Game::SdSpawnerModule>();
    auto* areas = modulesObject.AddComponent<Game::MoveAreaModule>();
    // The three areas span x -5.5 to -4.5, -4 to 4 and 4.5 to 5.5, all with y from -4 to 2; the
    // outer edges stay within the 5.625 units the view reaches to each side.
    auto& walkAreas = WorldChild(world, "WalkAreas", {0, 0, 0});
    // Within the portrait view (about 11 units wide at an orthographic size of 10).
    areas->SetWidgets(Area(walkAreas, "Left", {-5, -1, 0}, {1, 6}), Area(walkAreas, "Center", {0, -1, 0}, {8, 6}),
                      Area(walkAreas, "Right", {5, -1, 0}, {1, 6}));
    auto& walkers = WorldChild(world, "SdActors", {0, 0, 0});
    auto& treasures = WorldChild(world, "Treasures", {0, 0, 0});
    auto& effects = WorldChild(world, "Effects", {0, 0, 0});
    factory->SetWidgets({.SdActorTemplate = engine::Resources::Current().Load(SdActorPath),
                         .SdActorParent = &walkers.transform(),
                         .TreasureParent = &treasures.transform(),
                         .EffectTarget = &effects.transform()});
    points->SetFactory(factory);
    spawner->SetFactory(factory);
    modulesObject.AddComponent<Game::TapGameModules>()->SetWidgets({.ActorFactoryModule = factory,
                                                                     .SelectedReportModule = reports,
                                                                     .PointModule = points,
                                                                     .SdSpawnerModule = spawner,
                                                                     .MoveAreaModule = areas});

    auto& root = engine::GameObject::Create("TapGameScene");
    CameraCanvas(root, 0);
    Game::TapGameScene::Widgets w;
    w.PointModule = points;
    w.TimeSlider = Gauge(root, "SpawnTimeSlider", {0, 820});
    w.TxtTimeValue = Label(root, "SpawnTimeValue", {0, 760}, {400, 60});
    w.TxtActorValue = Label(root, "ActorValue", {360, 820}, {240, 60});
    w.BtnBack = Button(root, Names::BackButton, {-400, 860}, {200, 120});
    w.BtnVideo = Button(root, "VideoButton", {380, -600}, {200, 200});
    // Made early because the widgets and the fever interface need its transform, but siblings
    // added later would draw over it; that is why it is moved to the end once everything else
    // exists.
    auto& menuCanvas = Child(root, "MenuCanvas", {0, 0}, {1080, 1920});
    w.MenuCanvas = &menuCanvas.transform();
    w.LevelUpPanel = engine::Resources::Current().Load(Content::Shell::Panels::LevelUpPanelPath);
    w.RewardVideoPanel = engine::Resources::Current().Load(Content::Shell::RewardPanels::ItemRewardVideoPanelPath);
    root.AddComponent<Game::TapGameScene>()->SetWidgets(w);

    // The fever button sits in the normal frame; the tutorial's "DoCalling" waits for the timer
    // frame and then for the normal frame again.
    auto& normal = Child(root, Names::NormalFrame, {0, -760}, {1000, 200});
    auto* calling = Button(normal, Names::Calling, {0, 0}, {300, 160});
    // Shares its place with the normal frame and is switched off below, so only the normal frame
    // shows at first.
    auto& fever = Child(root, Names::ItemTimerFrame, {0, -760}, {1000, 200});
    auto* feverSlider = Gauge(fever, "FeverTimeSlider", {0, 40});
    auto* feverLabel = Label(fever, "FeverTimeValue", {0, -40}, {400, 60});
    fever.SetActive(false);
    root.AddComponent<Game::FeverTimeUi>()->SetWidgets({.BtnCalling = calling,
                                                        .ObjNormal = &normal,
                                                        .ObjFever = &fever,
                                                        .TimeSlider = feverSlider,
                                                        .TxtTimeValue = feverLabel,
                                                        .Spawner = spawner,
                                                        .MenuCanvas = &menuCanvas.transform()});

    // Covers the whole reference screen. It is created before the fever character, so the
    // character draws over the darkness, and only its image is disabled while the object stays
    // active.
    auto* dark = Picture(root, "DarkNight", {0, 0}, {1080, 1920});
    dark->SetEnabled(false);
    auto& chara = Child(root, "FeverChara", {0, 200}, {600, 800});
    auto* animator = chara.AddComponent<anim::Animator>();
    animator->SetController(FeverController());
    chara.SetActive(false);
    root.AddComponent<Game::FeverAnime>()->SetWidgets(
        {.ObjectChara = &chara, .AnimatorChara = animator, .ImgDarkNight = dark, .Spawner = spawner});
    // Above the walkers' canvas order, under the panels of the menu canvas.
    menuCanvas.transform().SetAsLastSibling();
}

}  // namespace

void RegisterTapGame(engine::Engine& engine) {
    auto& resources = engine.Resources();
    // The name is the same constant SdActorTemplate loads by, so the atlas and the walker cannot
    // drift apart.
    resources.RegisterSpriteAtlas(EnemiesAtlas, {"00", "01", "02", "03", "04", "05"});
    resources.RegisterTemplate(SdActorPath, SdActorTemplate);
    engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_TapGame), TapGameContent);
}

}  // namespace Content::MiniGames::Tap
