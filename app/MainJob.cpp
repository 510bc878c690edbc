#include "app/MainJob.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/NavigationScene.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/push/PushMessaging.h"
#include "game/server/scene/SceneInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/push/Messaging.h"
#include "platform/ui/events/EventSystem.h"

namespace qx::client {

namespace {

using Selvora::Scripts::Settings::PrefKey;

// The token the push stand-in hands out on this run; it goes to the login and nowhere else.
constexpr const char* kPushToken = "main-job-push-token";

std::string Short(SceneInfo::SceneEnum scene) {
    return Dravo::Procedure::Scene::NavigationScene(SceneInfo::SceneName(scene)).FileName();
}

// Shared by both roads: the content check's question answered yes, then the title.
void StartUp(Play& play, Road& road) {
    road.Steps.push_back(PushTokenArrives());
    // The download question of the scenario content check ("OkButton" of the yes/no dialog).
    road.Steps.push_back(play.Tap("OkButton"));
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Title)));
    // The start button takes taps once the title animation has ended and the fade is open.
    road.Steps.push_back(play.Tap("StartButton"));
}

}  // namespace

void SeedAccount(const StoredAccount& account) {
    engine::PlayerPrefs::SetInt(PrefKey::UserId, account.UserId);
    engine::PlayerPrefs::SetString(PrefKey::UserUid, account.Uid);
    engine::PlayerPrefs::SetString(PrefKey::UserToken, account.Token);
    engine::PlayerPrefs::SetInt(PrefKey::ApprovalContentsTerms, 1);
    engine::PlayerPrefs::Save();
}

void MakeEventSystem() {
    auto& object = engine::GameObject::Create("EventSystem");
    object.DontDestroyOnLoad();
    object.AddComponent<ui::EventSystem>();
}

PlayStep PushTokenArrives(std::int64_t frameLimit) {
    auto raised = std::make_shared<bool>(false);
    PlayStep step;
    step.Description = "push token arrives";
    step.Ready = [raised] {
        const auto& token = Dravo::Di::DiExtends::GetManager<Common::Push::PushMessaging>(nullptr).MessagingToken();
        if (token) return true;
        // The manager starts the service's check on its first frame and listens from its
        // continuation, on the service's thread, which also raises the token after it.
        if (!*raised) {
            *raised = true;
            push::Messaging::Instance().RaiseToken(kPushToken);
        }
        return false;
    };
    step.FrameLimit = frameLimit;
    return step;
}

Road MainRoad(Play& play) {
    Road road{"main road", {}};
    StartUp(play, road);
    // Login, records download and the move: the calls are traced as they go.
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Home)));
    return road;
}

Road FreshDeviceRoad(Play& play) {
    Road road{"fresh device", {}};
    StartUp(play, road);
    road.Steps.push_back(play.Tap("EnterButton"));  // the terms of use
    road.Steps.push_back(play.Tap("EnterButton"));  // the privacy policy
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial)));
    return road;
}

}  // namespace qx::client
