/*
 * Takes the game from boot to the title by way of the master data download. Start only subscribes;
 * the navigation event calls Download, whose answer is checked, stored and followed by
 * MoveToTitleScene. Each step is started by the one before it, so a step that stops early also
 * stops the move.
 */
#include "game/shell/boot/InitializeScene.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/device/SafeArea.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/manager/DB.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/masters/DownloadRequest.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "game/server/response/MasterResponse.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/stats/Analytics.h"

namespace Selvora::Scripts::Scene {

namespace {
using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;
using Utility::NuvelaExtensions;
using VxModule::Network::Response::MasterResponse;
}  // namespace

void InitializeScene::Start() {
    stats::Analytics::Instance().Initialize();
    SceneFlow::SubscribeNavigated(*this, [this](const INavigationService::Argument&) { Download(); });
}

void InitializeScene::Download() {
    VxModule::Network::Apis::Masters::DownloadRequest request;
    request.Version = engine::Application::Current().version();
    auto& master = DiExtends::GetManager<VxModule::Network::Apis::Api>(*this).Provided().Master();
    // The response handler is empty on purpose: storing and moving happen in the subscriber, which
    // also sees refused answers and so has to test IsSuccess itself.
    NuvelaExtensions::DoAipResponse<MasterResponse>(master.DownloadAsObservable(request),
                                                    [](const MasterResponse&) {})
        .Subscribe([this](const MasterResponse& answer) {
            // A refused answer carries no master set worth keeping: the error dialog has shown
            // the server's message, and the game stays here as after a failed transport.
            if (!answer.IsSuccess()) {
                engine::Debug::LogWarning("InitializeScene: the master download was refused; the game stays on the boot scene");
                return;
            }
            const auto& database = DiExtends::GetManager<VxModule::Database::DB>(*this).Database();
            if (!database) {
                engine::Debug::LogError("InitializeScene: the data manager has no database");
                return;
            }
            // The master set goes in before the move, so the title scene never starts on the old
            // one.
            database->Master().SetMaster(answer.MasterData());
            MoveToTitleScene();
        })
        .AddTo(*this);
}

void InitializeScene::MoveToTitleScene() {
    // Done ahead of the move, so the safe area has been read by the time the title is requested.
    QuennelFramework::Utilities::iOS::SafeArea::InitRect();
    SceneInfo::Move(SceneInfo::SceneEnum::Selvora_Scenes_Title);
}

}  // namespace Selvora::Scripts::Scene
