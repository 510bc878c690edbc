/*
 * Moves the game to another scene on behalf of a scenario row and keeps the row waiting until that
 * scene is up. Run checks the scene name, hangs its subscriptions on a temporary anchor object and
 * then starts the navigation; the load-after notice destroys the anchor and schedules the end of
 * the wait on the engine. For the completing row a login and then a download run inside the
 * loading sequence, and their successful answers go into the user data manager. Both report to one
 * shared Run record, which releases the loading once.
 */
#include "game/story/commands/ScenarioCommandTutorialSetScene.h"

#include <exception>
#include <memory>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/DownloadRequest.h"
#include "game/server/apis/users/LoginRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/Store.h"
#include "game/story/commands/ClubCallWait.h"
#include "game/story/commands/TutorialTouch.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/Take.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::PrefKey;
using Utility::NuvelaExtensions;
using VxModule::Network::LoginResponse;
using VxModule::Network::Response::UserAllResponse;

namespace {

VxModule::Network::Apis::Users::User& UserApi() {
    return DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr).Provided().User();
}

// Runs the login and, after a successful one, the download inside the scene's loading. The
// stream yields one unit at its end whatever happened, so the loading always goes on.
rx::Observable<rx::Unit> CompleteTutorialAsObservable(const INavigationService::Argument& argument) {
    return rx::Create<rx::Unit>([argument](rx::Observer<rx::Unit> observer) {
        struct Run {
            bool Downloading = false;
            bool Finished = false;
            rx::Disposable Login;
            rx::Disposable Download;
        };
        // Shared by the callbacks and the disposer, because they run after this function has
        // returned.
        auto run = std::make_shared<Run>();
        // Both streams can end the work, by completion or by error, so the flag lets only the
        // first end reach the observer.
        auto finish = [observer, run] {
            if (run->Finished) return;
            run->Finished = true;
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        };
        // An error is logged and then counts as an end, so a failed request does not hold the
        // loading.
        auto failed = [finish](std::exception_ptr error) {
            engine::Debug::LogException(error, "ScenarioCommandTutorialSetScene: the tutorial's completion");
            finish();
        };
        run->Login = ScenarioCommandTutorialSetScene::LoginAsObservable().Take(1).Subscribe(
            [argument, run, finish, failed](const LoginResponse& answer) {
                // Replaced before the success check, so a refused login's answer reaches the
                // argument too; a null argument is skipped.
                if (argument) argument->ReplaceArgument(lang::Object::Make(answer));
                if (!answer.IsSuccess()) return;
                // Must be set inside this callback: Take(1) completes the login stream right after
                // it, and with the flag still false that completion would finish the loading while
                // the download is running.
                run->Downloading = true;
                // DownloadAsObservable stores the records itself, so only the end of the stream
                // matters here.
                run->Download = ScenarioCommandTutorialSetScene::DownloadAsObservable().Subscribe(
                    [](const UserAllResponse&) {}, failed, finish);
            },
            failed,
            [run, finish] {
                // The flag is still false when the login was refused or gave no answer; no
                // download follows then, so the loading is released here.
                if (!run->Downloading) finish();
            });
        return rx::Disposable::Create([run] {
            run->Login.Dispose();
            run->Download.Dispose();
        });
    });
}

}  // namespace

ScenarioCommandTutorialSetScene::ScenarioCommandTutorialSetScene(const scenario::SheetRow& row)
    : Command(row),
      _currentScenarioLabel(row.ParseCellOptional("Arg1", "")),
      _sceneName(row.ParseCellOptional("Arg2", "")) {}

std::vector<std::string> ScenarioCommandTutorialSetScene::ExtraCommandIds(const Command* next) const {
    (void)next;
    return {std::string(scenario::CommandId::WaitCustom)};
}

void ScenarioCommandTutorialSetScene::Run(scenario::PlayEngine& engine) {
    const WaitEnd endWait(engine);
    // Checked before anything is created, so a skipped row leaves no anchor and no subscription
    // behind.
    if (_sceneName.empty() || !engine::SceneManager::Current().IsRegistered(_sceneName)) {
        engine::Debug::LogError(row_.Describe("\"" + _sceneName + "\" names no scene that can be loaded; the row is skipped"));
        endWait();
        return;
    }
    // Owns the subscriptions below through AddTo: destroying it ends them, including the loading
    // hook, which has no Take of its own.
    engine::GameObject& anchor = engine::GameObject::Create(std::string(AnchorName));
    const engine::Handle<engine::GameObject> anchored(&anchor);
    auto& service = DiExtends::GetManager<SceneFlow>(nullptr).NavigationService();
    const bool completes = _currentScenarioLabel == TutorialComplete;

    // Both registrations come before the move: a move whose loading starts at once is still seen.
    service.LoadAfter()
        .AsObservable()
        .Take(1)
        .Subscribe([anchored, endWait, completes, target = engine::Handle<scenario::PlayEngine>(&engine)](
                       const INavigationService::Argument&) {
            // The engine may have gone during the move; then there is no wait left to end and only
            // the anchor is removed.
            scenario::PlayEngine* running = target.Get();
            if (running != nullptr) {
                // Bound to the engine and not to the anchor, which is destroyed just below and
                // would take the running timer with it.
                rx::Timer(SettleSeconds)
                    .Subscribe([endWait, completes](std::int64_t) {
                        endWait();
                        if (!completes) TutorialTouch::SetAll(false);
                    })
                    .AddTo(*running);
            }
            engine::Destroy(anchored.Get());
        })
        .AddTo(anchor);
    if (completes) {
        service.SceneLoadingSequence().Do().Recieve(&CompleteTutorialAsObservable).AddTo(anchor);
    }
    // The move starts with an empty argument; on the completing row the login answer replaces it
    // during the loading.
    service.Navigator().MoveNavigate.Execute(_sceneName, lang::Object(), NavigateOption::UnloadThis);
}

rx::Observable<LoginResponse> ScenarioCommandTutorialSetScene::LoginAsObservable() {
    // Built when the method is called, so the identity sent is the one stored at the time of the
    // loading, not at the time the row was parsed.
    VxModule::Network::Apis::Users::LoginRequest request(Utility::Nuvela::SavedIds(), std::nullopt);
    return NuvelaExtensions::DoAipResponse<LoginResponse>(UserApi().LoginAsObservable(request), [](const LoginResponse& answer) {
        // The token is written once, by the merge.
        VxModule::Network::Response::Store(Utility::NuvelaData::UserDataManager(), answer);
    });
}

rx::Observable<UserAllResponse> ScenarioCommandTutorialSetScene::DownloadAsObservable() {
    // In the tutorial's completion this runs only after a successful login answer, so the request
    // base is read after the login and not before it.
    VxModule::Network::Apis::Users::DownloadRequest request(Utility::Nuvela::RequestBase());
    return NuvelaExtensions::DoAipResponse<UserAllResponse>(
        UserApi().DownloadAsObservable(request),
        [](const UserAllResponse& answer) {
            VxModule::Network::Response::Store(Utility::NuvelaData::UserDataManager(), answer);
        });
}

}  // namespace Selvora::Scripts::Scenario
