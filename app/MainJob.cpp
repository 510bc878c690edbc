#include "app/MainJob.h"

#include <memory>

#include "app/ScenarioReader.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/NavigationScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/purchase/PurchaseSettings.h"
#include "game/server/push/PushMessaging.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/ads/Ads.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/push/Messaging.h"
#include "platform/store/Store.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/InputField.h"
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

// The name the fresh device's player types, and the character it picks (by the name its row
// shows): what a player sees, nothing else.
constexpr const char* kPlayerName = "ミカ";
constexpr const char* kCharacterName = "水無瀬 あおい";

using S = SceneInfo::SceneEnum;

// The step, with the scenario's lines and choices read while it waits.
PlayStep Reading(const std::shared_ptr<ScenarioReader>& reader, PlayStep step) {
    step.Ready = [reader, ready = std::move(step.Ready)] {
        reader->Poll();
        return !ready || ready();
    };
    return step;
}

// Taps the input field of the name once it takes taps, then types the text into it.
PlayStep TypeInto(Play& play, const std::string& field, const std::string& text) {
    PlayStep step;
    step.Description = "type " + field;
    step.Ready = [&play, field, text] {
        ui::EventSystem* events = ui::EventSystem::current();
        engine::GameObject* object = engine::GameObject::Find(field);
        ui::InputField* input = object != nullptr ? object->GetComponent<ui::InputField>() : nullptr;
        if (events == nullptr || input == nullptr || !events->Probe(*object).reached()) return false;
        play.Trace()("TAP " + field + ": " + events->Tap(*object).Describe());
        const std::int32_t typed = input->Type(text);
        input->EndEdit();
        play.Trace()("TYPE " + field + ": \"" + input->text() + "\", " + std::to_string(typed) + " characters");
        return true;
    };
    return step;
}

// Taps the picker's row of the character once it has taken taps for a while, as ScriptedTaps does.
PlayStep TapCharacter(Play& play, const std::string& characterName) {
    auto settled = std::make_shared<int>(0);
    PlayStep step;
    step.Description = "tap the character " + characterName;
    step.Ready = [&play, characterName, settled] {
        ui::EventSystem* events = ui::EventSystem::current();
        if (events == nullptr) return false;
        for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
            if (object->name() != "CharacterButton" || object->isDestroyPending()) continue;
            engine::Transform* row = object->transform().parent();
            engine::Transform* label = row != nullptr ? row->Find("Name") : nullptr;
            auto* text = label != nullptr ? label->gameObject().GetComponent<ui::RichText>() : nullptr;
            if (text == nullptr || text->text() != characterName) continue;
            if (!events->Probe(*object).reached()) break;
            if (++*settled < ScriptedTaps::SettleFrames) return false;
            play.Trace()("TAP CharacterButton of " + characterName + ": " + events->Tap(*object).Describe());
            return true;
        }
        *settled = 0;
        return false;
    };
    return step;
}

PlayStep ArrivedTimes(Play& play, S scene, int times) {
    const std::string name = Short(scene);
    PlayStep step;
    step.Description = "arrive at " + name + " (" + std::to_string(times) + ")";
    step.Ready = [&play, name, times] { return play.Watch().ArrivalCount(name) >= times; };
    return step;
}

PlayStep CalledTimes(Play& play, const std::string& path, int times) {
    PlayStep step;
    step.Description = "call " + path + " answered (" + std::to_string(times) + ")";
    step.Ready = [&play, path, times] { return play.Watch().CallCount(path) >= times; };
    return step;
}

// The tutorial from the prologue to home, by taps: the name typed and decided, the first
// character picked and entered (the account is made), the town and its club base button, the club
// base's Enter and the visit it starts, the tutorial's own club step, the club's mission received,
// the footer's home tab and the move home with its login; then home's login chain (the login
// bonus, the double-up offer declined). The lines and choices are read on the way.
void TutorialSteps(Play& play, Road& road, const std::string& character) {
    auto reader = std::make_shared<ScenarioReader>(play.Trace());
    auto add = [&](PlayStep step) { road.Steps.push_back(Reading(reader, std::move(step))); };
    add(TypeInto(play, "InputField", kPlayerName));
    add(play.Tap("OkButton"));  // the name decided
    add(TapCharacter(play, character));
    add(play.Tap("btnEnter"));  // the detail's enter
    add(play.Called("api/users/add"));
    add(play.ArriveAt(Short(S::Selvora_Scenes_Akiba)));
    add(play.Tap("CosBaseButton"));
    add(play.ArriveAt(Short(S::Selvora_Scenes_CosBase)));
    add(play.Tap("btnEnter"));  // the club base's Enter
    add(play.Called("api/clubs/enter_shop"));
    add(ArrivedTimes(play, S::Selvora_Scenes_Scenario, 1));
    add(CalledTimes(play, "api/clubs/exit_shop", 1));
    // Back in the tutorial scene at flag 11: the club step plays "Game" in the scenario scene.
    add(ArrivedTimes(play, S::Selvora_Scenes_Tutorial, 2));
    add(ArrivedTimes(play, S::Selvora_Scenes_Scenario, 2));
    add(CalledTimes(play, "api/clubs/exit_shop", 2));
    add(ArrivedTimes(play, S::Selvora_Scenes_Tutorial, 3));
    add(play.ArriveAt(Short(S::Selvora_Scenes_Mission)));
    add(play.Tap("ReceiptButton"));
    add(play.Called("api/missions/order_mission_comp"));
    add(play.Tap("Home"));  // the footer's home tab
    add(play.Called("api/users/login"));
    add(play.Called("api/users/download"));
    add(play.ArriveAt(Short(S::Selvora_Scenes_Home)));
    // Home's login chain once the tutorial's last line has been read.
    add(play.Tap("OkButton"));  // the login bonus
    add(play.Tap("CloseButton"));  // the double-up offer declined
    PlayStep ended;
    ended.Description = "the login chain has ended";
    ended.Ready = [&play] {
        return play.Watch().HasClosed(Selvora::Scripts::Utility::NuvelaData::LocalizeText("Message_AdWatch_LoginBonus"));
    };
    ended.FrameLimit = 600;
    add(std::move(ended));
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

Road FreshDeviceRoad(Play& play, const std::string& character) {
    Road road{"fresh device", {}};
    StartUp(play, road);
    road.Steps.push_back(play.Tap("EnterButton"));  // the terms of use
    road.Steps.push_back(play.Tap("EnterButton"));  // the privacy policy
    road.Steps.push_back(play.ArriveAt(Short(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial)));
    TutorialSteps(play, road, character.empty() ? std::string(kCharacterName) : character);
    return road;
}

}  // namespace qx::client
