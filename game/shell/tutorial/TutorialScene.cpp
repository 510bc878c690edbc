/*
 * Turns the player's saved tutorial progress into a scenario label and starts it, or leaves for
 * another scene. Each arrival runs OnNavigated, a short timer, then ChooseLabel, which asks
 * LabelOf for the label. No label means home; otherwise CoPlayEngine waits for the engine to boot
 * and either jumps to the label or fills in parameters and moves to the scenario scene. The chosen
 * label is kept in a member that the coroutine reads after its wait, and routine_ holds the source
 * that cancels that wait.
 */
#include "game/shell/tutorial/TutorialScene.h"

#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Timer.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/task/Delay.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;

// The held count of an item; no row is none held.
std::int32_t HeldCount(std::int32_t itemId) {
    const auto item = NuvelaData::UserItemData(itemId);
    return item ? item->Value() : 0;
}

// Gives 0 when there is no selected character or no level for it. LabelOf compares only with 1, so
// 0 falls to the mission label.
std::int32_t SelectedScenarioLevelId() {
    const auto userCharacter = NuvelaData::SelectedUserCharacterData();
    if (!userCharacter) return 0;
    const auto level = NuvelaExtensions::ScenarioLevel(*userCharacter);
    return level ? level->ID() : 0;
}
}  // namespace

std::vector<ui::Graphic*> TutorialScene::RayCastTargetObjects() { return engine::FindObjectsOfType<ui::Graphic>(); }

std::optional<std::string> TutorialScene::LabelOf(bool hasUserId, std::int32_t tutorialFlg,
                                                  std::int32_t scenarioLevelId) {
    // A missing user id outranks the flag: even flag 99 gives the prologue here, not the move
    // home.
    if (!hasUserId) return std::string(PrologueLabel);
    switch (tutorialFlg) {
        case 1: return "Tutorial_GoPatrol";
        case 2: return "Tutorial_PatrolComplete";
        case 3: return "Tutorial_TapMission";
        case 4: return "Tutorial_NextWork";
        case 5: return "Tutorial_NextWorkDispatch";
        case 6: return "Tutorial_ItemWork";
        case 7: return "Tutorial_CompleteWork";
        case 8:
        case 9: return "Tutorial_WorkMission";
        case 10: return "Tutorial_NextCosBase";
        // The only flag that also depends on the scenario level: 11 with level 1 gives the game
        // label, while 11 with level 0 or 2 gives the mission label that 111 gives at any level.
        case 11: return scenarioLevelId == 1 ? std::string(GameLabel) : std::string("Tutorial_NextCosBaseMission");
        case 111: return "Tutorial_NextCosBaseMission";
        case 12: return "Tutorial_NextPuzzle";
        case 13: return "Tutorial_NextPuzzleMission";
        case 14: return "Tutorial_NextLevelUp";
        case 15: return "Tutorial_NextLevelUpMission";
        case 16: return "Tutorial_NextAvatar";
        case 17: return "Tutorial_NextHome";
        case 99: return std::nullopt;
        // Flag 0 and numbers without a case, such as 18, start from the prologue.
        default: return std::string(PrologueLabel);
    }
}

void TutorialScene::Start() {
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument&) { OnNavigated(); });
}

void TutorialScene::OnDestroy() {
    // CoPlayEngine uses this object's members after its wait, so the wait is cancelled before the
    // object goes. There is no source until a label has been started.
    if (routine_) routine_->Cancel();
}

void TutorialScene::OnNavigated() {
    // Not bound to the scene; it finds the controller by handle and does nothing once it has gone.
    rx::Timer(LabelDelaySeconds)
        .Subscribe([self = engine::Handle<TutorialScene>(this)](std::int64_t) {
            if (TutorialScene* scene = self.Get()) scene->ChooseLabel();
        })
        .Detach();
}

void TutorialScene::ChooseLabel() {
    const auto& profile = NuvelaData::UserDataManager().Data();
    const bool hasUserId = engine::PlayerPrefs::HasKey(Settings::PrefKey::UserId);
    const std::int32_t flag = profile.TutorialFlg();
    // The level is looked up only when LabelOf will use it, with a user id and flag 11; otherwise
    // 0 is passed.
    const auto label = LabelOf(hasUserId, flag, hasUserId && flag == 11 ? SelectedScenarioLevelId() : 0);
    if (!label) {
        MoveToHomeScene();
        return;
    }
    // Stored before the coroutine starts, because CoPlayEngine takes the label from this member
    // and not from an argument.
    _scenarioLabel = *label;
    scenario::PlayEngine* engine = Scenario::FindScenarioEngine();
    if (engine == nullptr) {
        engine::Debug::LogError("TutorialScene: no scenario engine is loaded; " + _scenarioLabel + " does not start");
        return;
    }
    routine_.emplace();
    CoPlayEngine(engine, routine_->Token()).Forget();
}

// The engine is held by handle and looked up again after each yield, as it may be destroyed while
// booting. If it has gone, the coroutine ends without a jump or a move.
task::Task<void> TutorialScene::CoPlayEngine(engine::Handle<scenario::PlayEngine> engine,
                                             task::CancellationToken token) {
    while (engine.Get() != nullptr && engine.Get()->IsWaitBootLoading()) co_await task::Yield(token);
    scenario::PlayEngine* running = engine.Get();
    if (running == nullptr) co_return;
    if (_scenarioLabel != GameLabel) {
        running->JumpScenario(_scenarioLabel);
        co_return;
    }
    // The game label is not jumped to from here. The parameters are written first so that they are
    // in place before the scene change begins.
    SetGameParameters(*running);
    MoveToScenarioScene();
}

void TutorialScene::SetGameParameters(scenario::PlayEngine& engine) const {
    auto& parameters = engine.GetParam();
    const std::int32_t held = HeldCount(VisitItemId);
    // The two values split at the same count. Holding 2 gives ScenarioStart true and ActionCount
    // equal to MaxActionCount; holding 3 gives false and 0. Changing one limit means changing the
    // other.
    parameters.SetParameterBoolean("ScenarioStart", held < 3);
    parameters.SetParameterInt("ActionCount", held > 2 ? 0 : parameters.GetParameterInt("MaxActionCount"));
    const auto& name = NuvelaData::UserDataManager().Data().Name();
    // A missing name and an empty one both fall back to the default, so the scenario text never
    // gets a blank player name.
    parameters.SetParameterString("player_name", name && !name->empty() ? *name : std::string(DefaultPlayerName));
    const auto character = NuvelaData::SelectedCharacter();
    parameters.SetParameterString("selected_character", character ? character->Name().value_or("") : std::string());
    parameters.SetParameterBoolean("IsTutorialCompleted", NuvelaData::UserDataManager().IsTutorialCompleted());
}

void TutorialScene::MoveToHomeScene() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }

void TutorialScene::MoveToScenarioScene() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Scenario); }

}  // namespace Selvora::Scripts::Scene
