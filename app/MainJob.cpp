#include "app/MainJob.h"

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/NavigationScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/push/PushMessaging.h"
#include "game/server/scene/SceneInfo.h"
#include "platform/ads/Ads.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/push/Messaging.h"
#include "platform/ui/events/EventSystem.h"
#include "tools/standin/Server.h"
#include "tools/standin/World.h"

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

void PrepareDevice() {
    MakeEventSystem();
    // The ads stand-in has a video to show, so home's double-up offer can be watched.
    ads::VideoAds::Instance().SetReady(true);
}

bool StandinAccount(standin::Server& server, StoredAccount& account) {
    bool found = false;
    server.WithWorld([&](standin::World& world) {
        standin::Account* player = world.First();
        if (player == nullptr) return;
        auto& profile = player->Profile();
        profile["TutorialFlg"] = 99;
        account.UserId = static_cast<std::int32_t>(player->Id());
        account.Uid = std::string(profile["Uid"].as_string());
        account.Token = player->Token();
        found = true;
        // Two notices with rewards, which every login answer carries: home shows them first.
        world.distributions = boost::json::array{
            boost::json::object{{"ID", 1}, {"Title", "開店記念"}, {"Contents", "ご来店ありがとうございます。"}},
            boost::json::object{{"ID", 2}, {"Title", "メンテナンスのお詫び"}, {"Contents", "お詫びの品をお送りします。"}}};
        const auto reward = [](int id, int notice, int item, int value) {
            return boost::json::object{{"ID", id},         {"PresentID", notice}, {"ItemID", item},   {"StaffID", 0},
                                       {"AvatarID", 0},    {"StillVoiceID", 0},   {"Value", value}};
        };
        world.distributionItems = boost::json::array{reward(1, 1, 2, 10), reward(2, 1, 22, 5), reward(3, 2, 2, 30)};
    });
    return found;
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
    // Home's login chain: the stand-in's two distribution notices, then the login-bonus calendar,
    // each closed with its OK; the double-up offer, watched on the ads stand-in; the reward's call
    // and its notice, closed with its OK. The chain has ended once that notice has closed.
    road.Steps.push_back(play.Tap("OkButton"));  // the first distribution
    road.Steps.push_back(play.Tap("OkButton"));  // the second distribution
    road.Steps.push_back(play.Tap("OkButton"));  // the login bonus
    road.Steps.push_back(play.Tap("WatchButton"));
    road.Steps.push_back(play.Called("api/ads/play"));
    road.Steps.push_back(play.Tap("OkButton"));  // the success notice
    PlayStep ended;
    ended.Description = "the login chain has ended";
    ended.Ready = [&play] {
        return play.Watch().HasClosed(Selvora::Scripts::Utility::NuvelaData::LocalizeText("Message_AdWatch_Success"));
    };
    ended.FrameLimit = 600;
    road.Steps.push_back(std::move(ended));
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
