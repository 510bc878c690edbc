/*
 * Gives club and scenario tests a shared base that records scene arrivals, sets the profile on the
 * server and on the client independently, and finds the club base's widgets and dialogs. SetUp
 * subscribes to navigation and appends each destination to arrived, which ArriveAt waits on;
 * TearDown ends the subscription. The lookups ignore objects marked for destruction, so they can
 * be used right after a scene change or a closed dialog.
 */
#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/story/cosbase/CosBaseScene.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Scenario::Testing {

// The club base and the scenario scene against the stand-in: the moves seen, the world's and the
// client's profile flag and tickets, and the club base's widgets and dialogs. A derived fixture
// registers the scenes and gives the scenario engine.
class ClubFixture : public Content::Shell::StandinShellFixture {
protected:
    static constexpr const char* EnterPath = "api/clubs/enter_shop";
    static constexpr const char* ExitPath = "api/clubs/exit_shop";

    void SetUp() override {
        StandinShellFixture::SetUp();
        // Preferences can outlast a test, so a count left by an earlier one is removed before the
        // scenes read it.
        engine::PlayerPrefs::DeleteKey(Selvora::Scripts::Settings::PrefKey::ActionCount);
        // The callback captures this fixture and writes to arrived, so the subscription must not
        // outlive it.
        moves = Navigation().Navigated().AsObservable().Subscribe(
            [this](const Service::Argument& argument) { arrived.push_back(argument->AfterScene()->FileName()); });
        AddTexts({{"Message_CosBase_Welcome", "ようこそ"}, {"Message_CosBase_Thanks", "ありがとう"}});
    }
    void TearDown() override {
        // Disposed before the base is torn down, so that nothing navigating during the shutdown is
        // recorded.
        moves.Dispose();
        StandinShellFixture::TearDown();
    }

    // The world's profile flag and tickets, and the client's flag.
    void World(std::int32_t flag, std::int64_t tickets) {
        // Changes the server's profile in place and leaves the client alone. A test that wants
        // both sides to agree calls Client with the same values.
        Server().WithWorld([&](qx::standin::World& world) {
            auto& profile = world.Find(SampleId)->Profile();
            profile["TutorialFlg"] = flag;
            profile["CharaTicket"] = tickets;
        });
    }
    // Starts from a copy of the server's profile, so the other fields match and the server stays
    // unchanged. The sides may differ on purpose: World(99, 0) followed by Client(5, 0) leaves the
    // client behind the server.
    void Client(std::int32_t flag, std::int32_t tickets) {
        std::string profile;
        Server().WithWorld([&](qx::standin::World& world) {
            auto copy = world.Find(SampleId)->Profile();
            copy["TutorialFlg"] = flag;
            copy["CharaTicket"] = tickets;
            profile = boost::json::serialize(copy);
        });
        User().Set(Selvora::VxModule::Database::Users::UserData(Parse(profile)));
    }
    // Replaces the client's whole item list with a single row and does not touch the server.
    // ClientItems(2) leaves just item 5 with value 2.
    void ClientItems(std::int32_t tickets) {
        User().SetUserItemData(std::make_shared<const Selvora::VxModule::Database::Users::UserItemData>(
            Parse(R"({"UserItems":[{"ItemID":5,"Value":)" + std::to_string(tickets) + "}]}")));
    }

    // The player's characters and costumes as the login's download holds them.
    void HoldCharactersAndCostumes() {
        namespace Users = Selvora::VxModule::Database::Users;
        // All three collections are read in one WithWorld call, so they come from the same state
        // of the account, and are parsed after it. The account must hold all three keys, since
        // at() throws on a missing one.
        std::string characters, owned, worn;
        Server().WithWorld([&](qx::standin::World& world) {
            const auto& data = world.Find(SampleId)->data;
            characters = boost::json::serialize(boost::json::object{{"UserCharacters", data.at("UserCharacters")}});
            owned = boost::json::serialize(
                boost::json::object{{"UserProssessionAvatars", data.at("UserProssessionAvatars")}});
            worn = boost::json::serialize(boost::json::object{{"UserCharacterAvatars", data.at("UserCharacterAvatars")}});
        });
        User().SetUserCharacterData(std::make_shared<const Users::UserCharacterData>(Parse(characters)));
        User().SetUserProssessionAvatarData(std::make_shared<const Users::UserProssessionAvatarData>(Parse(owned)));
        User().SetUserCharacterAvatarData(std::make_shared<const Users::UserCharacterAvatarData>(Parse(worn)));
    }

    static Selvora::Scripts::Scene::CosBaseScene* Base() {
        for (auto* found : engine::FindObjectsOfType<Selvora::Scripts::Scene::CosBaseScene>())
            if (!found->gameObject().isDestroyPending()) return found;
        return nullptr;
    }
    // Gives "?" when no club base is alive, so a wait or comparison on the greeting can run before
    // the scene is there.
    static std::string Greeting() {
        auto* base = Base();
        return base ? base->transform().Find("MessageWindow/Message")->GetComponent<ui::RichText>()->text() : "?";
    }
    // Has no such fallback: the club base must be open when this is called.
    static ui::Button& EnterButton() {
        return *Base()->transform().Find("btnEnter")->GetComponent<ui::Button>();
    }
    // Until `scene` is the latest arrival (and a few frames more), at most 20 s.
    bool ArriveAt(const std::string& scene) {
        // The wait is satisfied at once if the last recorded arrival is already this scene, so a
        // test waiting for a second visit has to clear arrived or go elsewhere first. The
        // condition is tested again after the extra frames, so a move onward in that time gives
        // false, as does a wait that ran out.
        Until([&] { return !arrived.empty() && arrived.back() == scene; });
        RunFrames(3);
        return !arrived.empty() && arrived.back() == scene;
    }
    static Dravo::URP::Screen::ScreenPresenterBase* Screen(const std::string& name) {
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == name && !object->gameObject().isDestroyPending()) return object;
        return nullptr;
    }
    // Taps OK on the open dialog of that screen.
    static void CloseConfirm(const std::string& screen = "ConfirmScreen") {
        // The cast gives null both when no such screen is open and when the screen is not an
        // IConfirm, so the one assertion covers both.
        auto* confirm = dynamic_cast<Dravo::URP::DIalog::IConfirm*>(Screen(screen));
        ASSERT_NE(confirm, nullptr) << screen;
        confirm->OkButton()->onClick().Invoke();
    }
    // The reward offer currently open, or null; callers check Offered before using it.
    static Selvora::Scripts::Ui::MessageRewardVideoPanel* Offer() {
        for (auto* panel : engine::FindObjectsOfType<Selvora::Scripts::Ui::MessageRewardVideoPanel>())
            if (!panel->gameObject().isDestroyPending()) return panel;
        return nullptr;
    }
    static bool Offered() { return Offer() != nullptr; }

    std::vector<std::string> arrived;
    // Holds the navigation subscription from SetUp to TearDown.
    rx::Disposable moves;
};

}  // namespace Content::Scenario::Testing
