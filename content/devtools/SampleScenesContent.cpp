/*
 * Builds the devtools sample scenes in code. RegisterSampleScenes hands the engine three templates
 * and two scene builders, and nothing is created until the engine runs one of them. The
 * main-functions builder puts each sample feature on its own object, then lays a canvas of buttons
 * that drive the sound, dialog and scene-switch samples. The hook builder creates a single
 * controller, whose Start reads the database that the hook templates support. Both controllers
 * here tie their subscriptions to their own component, so a subscription ends with the object that
 * made it.
 */
#include "content/devtools/SampleScenesContent.h"

#include <memory>
#include <string>

#include "devtools/samples/hook/DebugConsoleDefaultItem.h"
#include "devtools/samples/hook/StageDataHook.h"
#include "devtools/samples/hook/UserDatabase.h"
#include "devtools/samples/main/DefaultCupInRule.h"
#include "devtools/samples/main/Dialog.h"
#include "devtools/samples/main/Fade.h"
#include "devtools/samples/main/GameSequence.h"
#include "devtools/samples/main/Guard.h"
#include "devtools/samples/main/MoveScene.h"
#include "devtools/samples/main/RuleSet.h"
#include "devtools/samples/main/Sound.h"
#include "framework/presentation/transition/Transitioner.h"
#include "framework/presentation/transition/TransitionerImage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/rx/operators/ContinueWith.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/rendering/Material.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"

namespace Content::Devtools {

namespace {

namespace Main = Tutorial::Step2_Main_functions;
namespace HookSample = Tutorial::Step3_Hook::Hook;

// Makes a 600 x 140 child with an image already on it. Button relies on that image as its target
// graphic, and the scene dropdown uses the same base.
engine::GameObject& Widget(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* rect = object.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({600, 140});
    object.AddComponent<ui::Image>();
    return object;
}

// The name is copied into Widget and not moved, because it is needed again below as the visible
// caption. A button therefore shows its own object name.
ui::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& object = Widget(parent, name, position);
    auto* button = object.AddComponent<ui::Button>();
    button->SetTargetGraphic(object.GetComponent<ui::Image>());
    engine::GameObject::Create("Text", &object.transform()).AddComponent<ui::RichText>()->SetText(name);
    return button;
}

// The canvas is a root object with no scaler, so the positions passed to Widget and Button are
// taken as they stand. The raycaster is what lets the buttons on it receive taps.
engine::GameObject& Canvas(std::string name) {
    auto& object = engine::GameObject::Create(std::move(name));
    auto* canvas = object.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    object.AddComponent<ui::GraphicRaycaster>();
    return object;
}

// Fills the root of the fade transition. Order 1000 puts it above the dialogs, which sort at 500
// and rise to 999 when enlarged, so a fade covers an open dialog too.
void FadeCanvas(engine::GameObject& root) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(1000);
    root.AddComponent<ui::GraphicRaycaster>();
    auto* image = root.AddComponent<Dravo::URP::Transition::TransitionerImage>();
    image->SetColor(engine::Color::black());
    image->SetMaterial(std::make_shared<ui::Material>("Fade"));
    // Added after the image and its material, so the picture is complete before the transitioner
    // gets its starting range of 0.
    root.AddComponent<Dravo::URP::Transition::Transitioner>()->SetCutoutRange(0);
}

void MainFunctionsScene(engine::Scene) {
    engine::GameObject::Create("Fade").AddComponent<Main::Fade::Fade>();
    auto& game = engine::GameObject::Create("GameSequence");
    game.AddComponent<Main::GameSequence::GameSequence>();
    // Must sit on the same object as GameSequence, because its Start finds the sequence with
    // GetComponent and logs nothing if it is absent.
    game.AddComponent<GameSequenceTrace>();
    auto& rule = engine::GameObject::Create("DefaultCupInRule");
    rule.AddComponent<Main::GameSequence::Rule::DefaultCupInRule>();
    // The rule set receives the address of the rule's object, so that object has to be created
    // first.
    engine::GameObject::Create("RuleSet").AddComponent<Main::GameSequence::Rule::RuleSet>()->SetRule(&rule);
    engine::GameObject::Create("Guard").AddComponent<Main::InputGuard::Guard>();

    auto& canvas = Canvas("SampleCanvas");
    auto& dropdown = Widget(canvas, "SceneDropdown", {0, 700});
    auto* move = canvas.AddComponent<Main::SceneFlow::MoveScene>();
    // The mover sits on the canvas and is handed both widgets: the dropdown that holds the choice
    // and the button that confirms it.
    move->SetWidgets(dropdown.AddComponent<ui::Dropdown>(), Button(canvas, "MoveButton", {0, 500}));
    auto* bgm = Button(canvas, "BgmMainButton", {0, 300});
    // The button is both the host of the player component and an argument to it. The two effect
    // buttons below follow the same pattern with a different sound value.
    bgm->gameObject().AddComponent<Main::Sound::BgmPlay>()->Set(Main::Sound::SourceType::BgmEnum::Main, bgm);
    auto* ok = Button(canvas, "SeOkButton", {-320, 100});
    ok->gameObject().AddComponent<Main::Sound::EffectPlay>()->Set(Main::Sound::SourceType::SeEnum::Ok, ok);
    auto* cancel = Button(canvas, "SeCancelButton", {320, 100});
    cancel->gameObject().AddComponent<Main::Sound::EffectPlay>()->Set(Main::Sound::SourceType::SeEnum::Cancel, cancel);
    (void)Button(canvas, "ConfirmDialogButton", {-320, -100})->onClick().AddListener([] {
        // The listener captures nothing, so it does not depend on any object of this scene. The
        // second argument runs when the dialog closes.
        Main::Ui::Dialog::Show(Main::Ui::Dialog::ConfirmMessage{"Confirm", "サンプルの確認ダイアログ", "OK"},
                               [] { engine::Debug::Log("Dialog: the confirm dialog has closed"); });
    });
    (void)Button(canvas, "NoticeDialogButton", {320, -100})->onClick().AddListener([] {
        Main::Ui::Dialog::Show(Main::Ui::Dialog::NoticeMessage{"Notice", "サンプルのお知らせ"});
    });
}

void HookScene(engine::Scene) { engine::GameObject::Create("HookSampleScene").AddComponent<HookSampleScene>(); }

// The sample stage table: one world of two stages.
std::shared_ptr<const HookSample::StageTableAsset> SampleStageTable() {
    // The id, label, number, icon path, scene path and flag of each stage are given by position,
    // so their order must match the fields of Stage. Start counts 2 stages from this table.
    auto table = std::make_shared<HookSample::StageTableAsset>();
    table->World.push_back({"world_1", "はじまりの街", "Icons/World1", true,
                            {HookSample::Stage{"stage_1_1", "1-1", 3, "Icons/Stage1_1", "Stages/World1/Stage1", true},
                             HookSample::Stage{"stage_1_2", "1-2", 5, "Icons/Stage1_2", "Stages/World1/Stage2", false}}});
    return table;
}

}  // namespace

void GameSequenceTrace::Start() {
    auto* game = GetComponent<Main::GameSequence::GameSequence>();
    // Without a sequence, or before it has a machine, there is no state to follow and the trace
    // stays silent.
    if (game == nullptr || game->Machine() == nullptr) return;
    game->Machine()
        ->CurrentState()
        .Subscribe([](const Dravo::Procedure::Tfsm::Change& change) {
            engine::Debug::Log("GameSequence: " + change.first.Name());
        })
        .AddTo(*this);
}

// Runs once the scene starts. Without a database instance it does nothing, so the scene can still
// be opened when the hook is not in place.
void HookSampleScene::Start() {
    HookSample::UserDatabase* database = HookSample::UserDatabase::Instance();
    if (database == nullptr) return;
    std::size_t stages = 0;
    if (database->Stage)
        for (const auto& world : database->Stage->World) stages += world.Stage.size();
    // With the sample table this reports 2 stages, the sum over all worlds. A database with no
    // table reports 0.
    engine::Debug::Log("HookSampleScene: " + std::to_string(database->UserRecord->Data.Orb) + " orb(s), " +
                       std::to_string(stages) + " stage(s), " +
                       std::to_string(database->StageRecord->Data.ScoreDatas.size()) + " best score(s)");
    // Also covers a missing table, since the count then stays 0. The lines below dereference the
    // table and would fail without this return.
    if (stages == 0) return;
    const HookSample::Stage first = database->Stage->World.front().Stage.front();
    // The steps run in order: select the first stage, then record a score of 100 for its path,
    // then read the result. The final read asks for the score of the last selected stage, so the
    // selection has to be finished first. The stage is captured by value, which keeps its path
    // valid in the later callbacks.
    database->StageRecord->UpdateSelectedStageAsObservable(first)
        .ContinueWith([database, first](rx::Unit) {
            return database->StageRecord->UpdateStageScoreAsObservable(first.StagePath, 100);
        })
        .Subscribe([database, path = first.StagePath](rx::Unit) {
            // The result may be empty, in which case the log shows 0.
            const auto best = database->StageRecord->Data.LastSelectedStageScoreData();
            engine::Debug::Log("HookSampleScene: best score of " + path + " is " +
                               std::to_string(best ? best->Score : 0));
        })
        .AddTo(*this);
}

void RegisterSampleScenes(engine::Engine& engine) {
    auto& resources = engine.Resources();
    resources.RegisterTemplate(Main::Fade::Fade::TransitionPath, FadeCanvas);
    // The closure holds a shared pointer to the table, which keeps it alive as long as the
    // template is registered. The same table fills both asset arguments, so every hook built from
    // this template shares it.
    resources.RegisterTemplate("Hook/UserDatabase/StageDataHook", [table = SampleStageTable()](engine::GameObject& root) {
        root.AddComponent<HookSample::StageDataHook>()->SetAssets(table, table);
    });
    // After the console's panel, so that the panel receives the items the hook publishes.
    resources.RegisterTemplate("Hook/DebugConsole/DebugConsoleDefaultItem",
                               [](engine::GameObject& root) { root.AddComponent<HookSample::DebugConsoleDefaultItem>(); });
    engine.Scenes().Register(MainFunctionsScenePath, MainFunctionsScene);
    engine.Scenes().Register(HookScenePath, HookScene);
}

}  // namespace Content::Devtools
