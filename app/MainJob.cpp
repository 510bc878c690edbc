#include "app/MainJob.h"

#include "framework/core/container/DiExtends.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/purchase/PurchaseSettings.h"
#include "game/server/push/PushMessaging.h"
#include "platform/ads/Ads.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/push/Messaging.h"
#include "platform/store/Store.h"
#include "platform/ui/events/EventSystem.h"
#include "tools/standin/Server.h"
#include "tools/standin/World.h"

namespace qx::client {

namespace {

using Selvora::Scripts::Settings::PrefKey;

// The token the push stand-in hands out on this run; it goes to the login and nowhere else.
constexpr const char* kPushToken = "main-job-push-token";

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

void StockStore(standin::Server& server) {
    server.WithWorld([](standin::World& world) {
        const auto* dias = world.master.if_contains("Dias");
        if (dias == nullptr || !dias->is_array()) return;
        const DravoExtarnal::Purchase::PurchaseSettings settings;
        for (const auto& row : dias->as_array()) {
            const auto* pack = row.if_object();
            const auto* identifier = pack ? pack->if_contains("Identifier") : nullptr;
            if (identifier == nullptr || !identifier->is_string()) continue;
            const auto* price = pack->if_contains("Price");
            const std::string shown = price != nullptr && price->is_int64() ? "¥" + std::to_string(price->as_int64()) : "";
            const std::string id = settings.StoreProductId(std::string(identifier->as_string()));
            store::Store::Instance().AddCatalogProduct(id, id, true, shown);
        }
    });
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


bool PushTokenArrived(bool& raised) {
    const auto& token = Dravo::Di::DiExtends::GetManager<Common::Push::PushMessaging>(nullptr).MessagingToken();
    if (token) return true;
    // The manager starts the service's check on its first frame and listens from its
    // continuation, on the service's thread, which also raises the token after it.
    if (!raised) {
        raised = true;
        push::Messaging::Instance().RaiseToken(kPushToken);
    }
    return false;
}

}  // namespace qx::client
