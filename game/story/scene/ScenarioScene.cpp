/*
 * Plays one scenario page after navigation and, when it ends, reports the exit to the server and
 * moves to another scene. Start waits for the navigation notice, Arrival starts the page and
 * listens for its end, and OnEndScenario sends the call. A success routes at once from its own
 * handler, while the failure handlers route on the stored profile, two of them waiting for open
 * dialogs first. All these paths share leaving_, which is set before a move so that a later
 * handler does not start a second one.
 */
#include "game/story/scene/ScenarioScene.h"

#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/clubs/ExitShopRequest.h"
#include "game/kit/answers/ScreenAnswer.h"
#include "game/server/response/ClubExitResponse.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Utility::NuvelaData;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::ClubExitResponse;
namespace Clubs = VxModule::Network::Apis::Clubs;

// No modal window is open: the error dialogs of a failed call, and its loading dialog, are gone.
bool NoModalWindow(engine::Component& owner) {
    // A stack entry counts as closed when its handle is empty or its object is already marked for
    // destruction, so a closing dialog does not hold up the move.
    for (const auto& window : DiExtends::GetManager<Dravo::URP::Ui::Ui>(owner).ScenePresenter().ModalStack())
        if (auto* open = window.Get(); open != nullptr && !open->gameObject().isDestroyPending()) return false;
    return true;
}
}  // namespace

scenario::PlayEngine* ScenarioScene::Engine() {
    // An empty handle, at first use or after the engine has gone, leads to a new search. A failed
    // search stores null, so the next call searches again.
    if (auto* engine = _engine.Get()) return engine;
    scenario::PlayEngine* found = Scenario::FindScenarioEngine();
    if (found == nullptr) found = engine::FindObjectOfType<scenario::PlayEngine>();
    _engine = found;
    return found;
}

void ScenarioScene::Start() {
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument&) { Arrival(); });
}

void ScenarioScene::Arrival() {
    auto* engine = Engine();
    // Without an engine no end listener is added, so this arrival leads to no exit call either.
    if (engine == nullptr) {
        engine::Debug::LogError("ScenarioScene: no scenario engine is loaded; the club scenario does not start");
        return;
    }
    engine->JumpScenario(PageName);
    engine->GetPlayer().AddEndScenarioListener(*this, [this](scenario::ScenarioPlayer& p) { OnEndScenario(p); });
}

void ScenarioScene::OnEndScenario(scenario::ScenarioPlayer&) {
    // Once a way out has been taken, a further end notice sends no new exit call.
    if (leaving_) return;
    const Clubs::ExitShopRequest request(Utility::Nuvela::RequestBase());
    auto& api = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Club();
    // Read before the exit's answer is merged: only that answer completes the tutorial.
    const bool completedBefore = NuvelaData::UserDataManager().IsTutorialCompleted();
    // The exit's profile, talks and missions are stored even when the scene has gone meanwhile;
    // only the routing needs the scene.
    Utility::ScreenAnswer::Post<ClubExitResponse>(
        *this, api.ExitShopAsObservable(request),
        {.shown =
             [completedBefore](ScenarioScene& scene, const ClubExitResponse&) {
                 if (auto* gauge = engine::FindObjectOfType<Ui::SelvoraHeartGauge>(); gauge != nullptr)
                     gauge->gameObject().SetActive(false);
                 // Set before the move, so a wait still pending in RouteAfterDialogs finds it and
                 // does nothing.
                 scene.leaving_ = true;
                 // The profile is read again here and compared with the value captured before the
                 // call: false then true means this exit finished the tutorial and leads home,
                 // true both times leads to the base, and still false leads to the tutorial.
                 if (!NuvelaData::UserDataManager().IsTutorialCompleted())
                     scene.BackToTutorial();
                 else if (completedBefore)
                     scene.BackToCosbase();
                 else
                     scene.BackToHome();
             },
         // Refused: the error dialog has closed by now.
         .refused =
             [](ScenarioScene& scene, const ClubExitResponse&) {
                 engine::Debug::LogWarning("ScenarioScene: the exit call was refused; leaving on the profile held");
                 scene.RouteOnHeldProfile();
             },
         .answered =
             [](ScenarioScene& scene, const ClubExitResponse& answer) {
                 // Success and result errors are dealt with by the two handlers above; only an
                 // answer with some other status is routed from here.
                 if (answer.IsSuccess() || answer.IsResultError()) return;
                 engine::Debug::LogWarning("ScenarioScene: the exit call's answer has the status \"" +
                                           answer.Status().value_or("") + "\"; leaving on the profile held");
                 scene.RouteAfterDialogs();
             },
         .ended =
             [](ScenarioScene& scene, bool answered) {
                 // An answered call has been dealt with above. This branch is for a call that
                 // ended with nothing, which would otherwise leave the player in the finished
                 // scenario.
                 if (answered) return;
                 engine::Debug::LogWarning("ScenarioScene: the exit call ended without an answer; leaving on the profile held");
                 scene.RouteAfterDialogs();
             }});
}

// Checks on each update whether a modal window is open and routes on the first update without one.
// Take(1) ends the polling after that, and AddTo ties the wait to this component.
void ScenarioScene::RouteAfterDialogs() {
    // The connection-error dialog is opened before the failure comes down; the move waits for
    // the player to close it.
    rx::EveryUpdate()
        .Where([this](std::int64_t) { return NoModalWindow(*this); })
        .Take(1)
        .Subscribe([this](std::int64_t) { RouteOnHeldProfile(); })
        .AddTo(*this);
}

void ScenarioScene::RouteOnHeldProfile() {
    // A success or another wait may have routed already; the first one to get here wins.
    if (leaving_) return;
    leaving_ = true;
    // The gauge lives with the engine, over every scene: it goes whatever became of the exit call.
    if (auto* gauge = engine::FindObjectOfType<Ui::SelvoraHeartGauge>(); gauge != nullptr)
        gauge->gameObject().SetActive(false);
    // Home is no choice here: without a successful answer there is nothing to show that this run
    // finished the tutorial.
    if (NuvelaData::UserDataManager().IsTutorialCompleted())
        BackToCosbase();
    else
        BackToTutorial();
}

// These three moves neither check nor set leaving_; the routing code above does that before it
// calls them.
void ScenarioScene::BackToHome() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Home); }
void ScenarioScene::BackToCosbase() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_CosBase); }
void ScenarioScene::BackToTutorial() { SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial); }

}  // namespace Selvora::Scripts::Scene
