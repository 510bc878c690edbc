#include "app/MainJob.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "app/ScenarioReader.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/NavigationScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/push/PushMessaging.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/ads/Ads.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/push/Messaging.h"
#include "platform/scenario/EngineParts.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/physics/Physics2DPicking.h"
#include "platform/ui/physics/Physics2DRaycaster.h"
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

// The tutorial's pointer sits on an object of that name (its child, or moved under the scenario
// UI at or near its place): the step has armed the tap. A tap before that would reach the screen's own
// handling, which the step takes off, and the step would wait for a tap that already came.
PlayStep PointedAt(const std::string& name) {
    PlayStep step;
    step.Description = "the pointer on " + name;
    step.Ready = [name] {
        std::vector<engine::GameObject*> pointers, targets;
        for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
            if (object->isDestroyPending()) continue;
            if (object->name() == "TapTarget") pointers.push_back(object);
            if (object->name() == name) targets.push_back(object);
        }
        for (engine::GameObject* pointer : pointers)
            for (engine::GameObject* target : targets) {
                // The pointer sits on the target's vertical line, at most a few hundred units
                // off its centre (the steps' offsets, doubled when moved).
                const auto local = target->transform().InverseTransformPoint(pointer->transform().position());
                if (pointer->transform().parent() == &target->transform() ||
                    (std::abs(local.x) < 0.01f && std::abs(local.y) <= 200.0f))
                    return true;
            }
        return false;
    };
    step.FrameLimit = 600;
    return step;
}

// The tapping game's walkers tapped one by one, through the world cameras that pick them, until
// the tutorial points at the game's back button: the walkers on screen when the step began are
// then gone. A walker is a scene object, not a graphic, so it is tapped at its screen point, once
// the step has switched the scenario's input off (before that the input takes every tap), and
// again only if it is still there a while later.
PlayStep ClearWalkers(Play& play) {
    constexpr std::int64_t AgainFrames = 30;
    auto pointed = std::make_shared<PlayStep>(PointedAt("BackButton"));
    auto tappedAt = std::make_shared<std::map<std::int32_t, std::int64_t>>();
    PlayStep step;
    step.Description = "the walkers cleared";
    step.Ready = [pointed, tappedAt, &play, frame = std::int64_t{0}]() mutable {
        if (pointed->Ready()) return true;
        ++frame;
        ui::EventSystem* events = ui::EventSystem::current();
        engine::GameObject* input = engine::GameObject::Find(scenario::ScenarioInput::ObjectName);
        if (events == nullptr || (input != nullptr && input->activeInHierarchy())) return false;
        for (const ui::Physics2DRaycaster* raycaster : engine::FindObjectsOfType<ui::Physics2DRaycaster>()) {
            const ui::Camera* camera = raycaster->gameObject().GetComponent<ui::Camera>();
            if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
            for (engine::BoxCollider2D* collider : engine::FindObjectsOfType<engine::BoxCollider2D>()) {
                engine::GameObject& walker = collider->gameObject();
                if (walker.name() != "SdActor(Clone)" || walker.isDestroyPending() || !collider->isActiveAndEnabled())
                    continue;
                const auto last = tappedAt->find(walker.GetInstanceID());
                if (last != tappedAt->end() && frame - last->second < AgainFrames) continue;
                const engine::Vector3 at = camera->WorldToScreenPoint(collider->bounds().center);
                if (ui::PickObject2D({at.x, at.y}) != &walker) continue;
                (*tappedAt)[walker.GetInstanceID()] = frame;
                events->Tap(engine::Vector2{at.x, at.y});
                play.Trace()("TAP SdActor(Clone): picked");
                return false;
            }
        }
        return false;
    };
    step.FrameLimit = 3600;
    return step;
}

// The tutorial from the prologue to home, by taps: the name typed and decided, the first
// character picked and entered (the account is made), the work steps (work 1 bought, the member
// sent, the time-saving item, the reward and the member sent again), the town and its club base
// button, the club base's Enter and the visit it starts, the tutorial's own club step, the club's
// mission received, the footer's home tab and the move home with its login; then home's login
// chain (the login bonus, the double-up offer declined). The lines and choices are read on the way.
void TutorialSteps(Play& play, Road& road, const std::string& character) {
    auto reader = std::make_shared<ScenarioReader>(play.Trace());
    auto add = [&](PlayStep step) { road.Steps.push_back(Reading(reader, std::move(step))); };
    add(TypeInto(play, "InputField", kPlayerName));
    add(play.Tap("OkButton"));  // the name decided
    add(TapCharacter(play, character));
    add(play.Tap("btnEnter"));  // the detail's enter
    add(play.Called("api/users/add"));
    auto tapPointed = [&](const std::string& name) {
        add(PointedAt(name));
        add(play.Tap(name));
    };
    auto missionBack = [&](int times) {
        add(ArrivedTimes(play, S::Selvora_Scenes_Mission, times));
        tapPointed("BackButton");
    };
    // The patrol: the town's menus, the tapping game and its walkers, then back.
    add(play.ArriveAt(Short(S::Selvora_Scenes_Akiba)));
    tapPointed("PatrolButton");
    add(play.ArriveAt(Short(S::Selvora_Scenes_TapGame)));
    add(ClearWalkers(play));
    tapPointed("BackButton");
    missionBack(1);
    // The work steps: work 1 bought, the member sent, time saved, the reward taken and the
    // member sent again; the staff screen loads anew for each of the last three.
    add(play.ArriveAt(Short(S::Selvora_Scenes_Work)));
    tapPointed("WorkListRow(Clone)");
    tapPointed("btnEnter");  // the release panel's enter
    add(play.Called("api/works/buy"));
    add(play.ArriveAt(Short(S::Selvora_Scenes_Staff)));
    tapPointed("StaffListRow(Clone)");
    tapPointed("WorkSetListRow(Clone)");
    tapPointed("btnEnter");  // the dispatch's enter
    add(play.Called("api/works/consign"));
    add(ArrivedTimes(play, S::Selvora_Scenes_Staff, 2));
    tapPointed("StaffListRow(Clone)");
    tapPointed("btnChange");  // the time-saving item
    add(play.Called("api/works/use_item"));
    add(ArrivedTimes(play, S::Selvora_Scenes_Staff, 3));
    tapPointed("StaffListRow(Clone)");
    add(play.Called("api/works/recompense"));
    tapPointed("btnEnter");  // the result panel's enter
    tapPointed("Button_Yes");  // sent to work again
    add(CalledTimes(play, "api/works/consign", 2));
    missionBack(2);
    add(ArrivedTimes(play, S::Selvora_Scenes_Akiba, 2));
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
    add(ArrivedTimes(play, S::Selvora_Scenes_Mission, 3));
    add(play.Tap("ReceiptButton"));
    add(play.Called("api/missions/order_mission_comp"));
    // The puzzle: a member chosen, the battle started by the tutorial and played out to its result.
    add(ArrivedTimes(play, S::Selvora_Scenes_Akiba, 3));
    tapPointed("PuzzleButton");
    add(play.ArriveAt(Short(S::Selvora_Scenes_PuzzleStaffSelect)));
    tapPointed("PuzzleStaffListRow(Clone)");
    tapPointed("btnBattle");
    add(play.Called("api/puzzle_games/game_start"));
    add(play.ArriveAt(Short(S::Selvora_Scenes_Puzzle)));
    add(play.ArriveAt(Short(S::Selvora_Scenes_PuzzleResult), 60 * 300));
    tapPointed("BackButton");  // the result's back
    missionBack(4);
    // A level-up on the member's detail.
    add(ArrivedTimes(play, S::Selvora_Scenes_Staff, 4));
    tapPointed("IconButton");
    add(play.ArriveAt(Short(S::Selvora_Scenes_StaffDetail)));
    tapPointed("btnLevelUP");
    tapPointed("btnEnter");  // the level-up's enter
    missionBack(5);
    // The atelier's costume.
    add(ArrivedTimes(play, S::Selvora_Scenes_Akiba, 4));
    tapPointed("AtelierButton");
    add(play.ArriveAt(Short(S::Selvora_Scenes_Atelier)));
    tapPointed("btnDone");
    add(play.Called("api/avatars/creating"));
    add(play.Tap("OkButton"));  // the made costume's notice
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
