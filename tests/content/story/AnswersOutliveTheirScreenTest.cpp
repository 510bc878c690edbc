#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/shell/town/Town.h"
#include "content/story/ClubScenes.h"
#include "framework/core/container/DiExtends.h"
#include "game/club/atelier/AtelierScene.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserPresentData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/server/ads/Ads.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/NameEditRequest.h"
#include "game/server/response/Store.h"
#include "game/server/response/UserResponse.h"
#include "game/shell/mission/MissionScene.h"
#include "game/shell/present/PresentScene.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "game/shell/town/AkibaScene.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/ads/Ads.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/content/story/ClubFixture.h"
#include "tools/standin/routes/Boxes.h"
#include "tools/standin/routes/Rules.h"

namespace Content::Scenario::Answers {
namespace {

namespace Db = Selvora::VxModule::Database;
using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;
using Prefs = engine::PlayerPrefs;

// Goes into the chapter as MaxActionCount and into the ActionCount preference of the cases that
// need a player who has used up the actions.
constexpr int MaxActions = 5;
// A scene whose arrival sends nothing.
constexpr auto Neutral = SceneInfo::SceneEnum::Selvora_Scenes_Akiba;

// "Game" only ends: every visit of the scenario scene is one exit call.
std::string Chapter() {
    // Tab-separated sheets, as the chapter parser reads them. The label *Game is followed directly
    // by EndScenario, so playing it runs no other command; the Params sheet declares the
    // parameters with their starting values, MaxActionCount being 5 and ActionCount 0.
    return "#Chapter\tClub\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n*Game\nEndScenario\n"
           "#Params\nLabel\tType\tValue\tCount\nMaxActionCount\tInt\t" +
           std::to_string(MaxActions) +
           "\nActionCount\tInt\t0\nplayer_name\tString\t\nScenarioStart\tBool\tfalse\n"
           "selected_character\tString\t\nIsTutorialCompleted\tBool\tfalse\n";
}

// Every call of the game whose answer stores data, sent from its screen against the strict
// stand-in, with the screen left while the post is in flight.
class AnswersOutliveTheirScreenTest : public Testing::ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // The ad objects are reached through Instance() and outlive a test, so they are reset here
        // and again in TearDown.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        // Keeps the object through scene moves. The loop changes scenes many times and play has to
        // stay valid throughout.
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<Selvora::Scripts::Scenario::CustomCommandManager>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(Chapter())));
        play->BootFromExportData(scenarios, "");
        RunFrames(2);
    }
    void TearDown() override {
        // The base is torn down first and the ads are reset after it, so the scripted video stays
        // in place until the engine side is finished and does not reach the next test.
        ClubFixture::TearDown();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Content::Town::Register(engine);
        ClubScenes::Register(engine);
    }

    // A rewarded video that plays to its end.
    void WatchableVideo() {
        // Two cases in the same test need a video, so whatever the first one scripted is cleared
        // before the second is prepared. The Finished result is scripted before the video is
        // initialized and marked ready.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().ScriptShow(ads::ShowResult::Finished, 2);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(true);
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(*this);
        RunFrames(2);
    }
    // The world's collection under `key` set to `rows`, and the client holding the same.
    template <class Collection>
    void Hold(const char* key, boost::json::array rows, void (Db::UserDataManager::*set)(Db::Held<Collection>)) {
        // Both sides get the same rows, so the client's call agrees with what the server holds.
        // The client's copy goes through JSON: with key "UserAds" and no rows it parses
        // {"UserAds":[]} and passes the result to the given setter.
        Server().WithWorld([&](qx::standin::World& world) { world.Find(SampleId)->data[key] = rows; });
        (User().*set)(std::make_shared<const Collection>(Parse(boost::json::serialize(boost::json::object{{key, rows}}))));
    }
    // The world's characters, handed to the client as the login's download would.
    void HandCharacters() {
        std::string characters;
        Server().WithWorld([&](qx::standin::World& world) {
            characters = boost::json::serialize(
                boost::json::object{{"UserCharacters", world.Find(SampleId)->data.at("UserCharacters")}});
        });
        User().SetUserCharacterData(std::make_shared<const Db::Users::UserCharacterData>(Parse(characters)));
    }

    template <class T>
    static T* Live() {
        // Returns the first object not marked for destruction, or null if there is none.
        for (auto* found : engine::FindObjectsOfType<T>(true))
            if (!found->gameObject().isDestroyPending()) return found;
        return nullptr;
    }
    template <class T>
    static T& Widget(const char* name) {
        // This function returns a reference, and a fatal assertion is only allowed in a function
        // returning void, so a missing object is merely reported here. The name must belong to an
        // object that exists and carries a T.
        auto* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponent<T>();
    }
    // A failed assertion leaves only this function, not the case that called it. The loop's
    // HasFatalFailure check is what ends the test.
    static void Press(engine::Transform& under, const char* path) {
        auto* found = under.Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // Counts the log lines that begin with "Api: " and the path. The comma after the path keeps a
    // longer path with the same beginning from matching. Callers compare with an earlier count,
    // because two cases share "api/ads/play" and the second starts with the first one's lines
    // already in the log.
    std::size_t Ended(const std::string& path) const {
        std::size_t ended = 0;
        for (const auto& entry : LogLines())
            if (entry.Text.rfind("Api: " + path + ",", 0) == 0) ++ended;
        return ended;
    }
    // Whether the server accepts the client's next authenticated call.
    bool NextCallAccepted() {
        // Sends a real name edit with the token the client now holds. If the answer under test had
        // failed to leave a valid token behind, this call would be refused.
        auto& users = Dravo::Di::DiExtends::GetManager<Selvora::VxModule::Network::Apis::Api>(nullptr).Provided().User();
        // Empty until an answer or an error comes in. It is shared with both callbacks, so it
        // stays valid for as long as they do, even if the wait below gives up first.
        auto accepted = std::make_shared<std::optional<bool>>();
        auto call = users.NameEditAsObservable(Selvora::VxModule::Network::Apis::Users::NameEditRequest(
                                                   Selvora::Scripts::Utility::Nuvela::RequestBase(), "next"))
                        .Subscribe([this, accepted](const Selvora::VxModule::Network::Response::UserResponse& answer) {
                            *accepted = answer.IsSuccess();
                            // Kept as every caller keeps it, for the next case's calls.
                            Selvora::VxModule::Network::Response::Store(User(), answer);
                        },
                                   [accepted](std::exception_ptr) { *accepted = false; });
        Until([&] { return accepted->has_value(); });
        call.Dispose();
        // Without any answer the optional is still empty, which counts as not accepted.
        return accepted->value_or(false);
    }

    scenario::PlayEngine* play = nullptr;
};

// Each pass starts from the neutral scene, delays the answer, sends the call, moves away, and only
// then lets the answer arrive. What is checked afterwards is the token, the stored data, that no
// further move happened, which dialogs are open, and that the next call goes through.
TEST_F(AnswersOutliveTheirScreenTest, TheAnswerIsStoredAndNothingShowsOnTheNextScreen) {
    struct Case {
        const char* name;
        const char* path;
        // Arrives at the screen and sends the call.
        std::function<void()> send;
        // Has to differ from the screen that sends the call. The town ad is sent from Akiba, which
        // is also Neutral, so that case leaves to the present box instead.
        SceneInfo::SceneEnum leaveTo;
        // What the stored answer changed in the client, beyond the token.
        std::function<void()> stored;
        // A dialog the answer still shows on the next screen (the take-over code).
        bool codeShown = false;
    };
    const std::vector<Case> cases = {
        {"present box receipt", "api/items/get_present",
         [&] {
             // The present is put into the server's account first and the box is then read back
             // from there, so the client lists exactly the row the server will accept. With this
             // single present taken, the stored box must be empty.
             std::string box;
             Server().WithWorld([&](qx::standin::World& world) {
                 auto& account = *world.Find(SampleId);
                 qx::standin::boxes::SetPresents(account, {{.id = 51, .itemId = 1, .value = 4}});
                 box = boost::json::serialize(
                     boost::json::object{{"UserPresents", qx::standin::rules::Rows(account, "UserPresents")}});
             });
             User().SetUserPresentData(std::make_shared<const Db::Users::UserPresentData>(Parse(box)));
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Present));
             RunFrames(1);
             auto& list = *Live<Selvora::Scripts::Scene::PresentScene>()->transform().Find("Contents");
             // Makes sure there is a first child before it is pressed.
             ASSERT_GT(list.childCount(), 0);
             Press(list.GetChild(0), "ReceiptButton");
         },
         Neutral,
         [&] {
             const auto box = User().UserPresentData();
             ASSERT_TRUE(box && box->UserPresents());
             EXPECT_TRUE(box->UserPresents()->empty());
         }},
        {"order mission receipt (its row goes with the screen)", "api/missions/order_mission_comp",
         [&] {
             // ReceiptFlg starts at 0 on both sides, so a received mission afterwards comes from
             // the answer.
             Hold<Db::Users::UserOrderMissionData>(
                 "UserOrderMissions",
                 boost::json::array{boost::json::object{{"ID", 1}, {"OrderMissionID", 1}, {"ReceiptFlg", 0}}},
                 &Db::UserDataManager::SetUserOrderMissionData);
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
             RunFrames(1);
             auto& list = *Live<Selvora::Scripts::Scene::MissionScene>()->transform().Find("Contents");
             ASSERT_GT(list.childCount(), 0);
             Press(list.GetChild(0), "ReceiptButton");
         },
         Neutral,
         [&] {
             const auto missions = User().UserOrderMissionData();
             ASSERT_TRUE(missions && missions->UserOrderMissions());
             ASSERT_FALSE(missions->UserOrderMissions()->empty());
             EXPECT_TRUE(missions->UserOrderMissions()->front().IsRewardReceived());
         }},
        {"menu name change", "api/users/name_edit",
         [&] {
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
             RunFrames(2);
             // The text has to be in the field before the button is pressed, since the press sends
             // it.
             Widget<ui::InputField>("InputName").SetText("Mito");
             Widget<ui::Button>("NameChangeButton").onClick().Invoke();
         },
         Neutral, [&] { EXPECT_EQ(User().Data().Name(), "Mito"); }},
        {"menu take-over password", "api/users/takeover_setting",
         [&] {
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Menu));
             RunFrames(2);
             Widget<ui::Button>("BackupButton").onClick().Invoke();
             RunFrames(1);
             auto* panel = Live<Selvora::Scripts::Ui::TakeoverPanel>();
             ASSERT_NE(panel, nullptr);
             // This case has no stored check. Its result is the code shown in a dialog, which
             // codeShown asks the loop to look for.
             panel->PassInput().SetText("password1");
             panel->YesButton().onClick().Invoke();
         },
         Neutral, nullptr, true},
        {"club base enter", EnterPath,
         [&] {
             // One ticket on both sides: entering spends it, so the answer must bring the client
             // to 0.
             World(99, 1);
             Client(99, 1);
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
             EnterButton().onClick().Invoke();
         },
         Neutral, [&] { EXPECT_EQ(User().Data().CharaTicket(), 0) << "the ticket spent"; }},
        {"club base ad", "api/ads/play",
         [&] {
             // Actions used up and no ticket on either side: that is the state in which the club
             // base offers the video.
             Prefs::SetInt(PrefKey::ActionCount, MaxActions);
             World(99, 0);
             Client(99, 0);
             Hold<Db::Users::UserAdData>("UserAds", {}, &Db::UserDataManager::SetUserAdData);
             // The scenario engine outlives the scenes and so do its parameters, hence the flag is
             // set here and not taken from whatever ran before.
             play->GetParam().SetParameterBoolean("ScenarioStart", false);
             WatchableVideo();
             // Playing the scenario scene sends the exit call and ends at the club base. Only
             // "api/ads/play" is delayed, so this first call is not held up.
             Execute(S::Selvora_Scenes_Scenario);
             ASSERT_TRUE(ArriveAt("CosBase"));
             ASSERT_TRUE(Offered());
             Press(Offer()->transform(), "WatchButton");
         },
         Neutral,
         [&] {
             const auto ads = User().UserAdData();
             ASSERT_TRUE(ads && ads->UserAdSettings());
             EXPECT_FALSE(ads->UserAdSettings()->empty()) << "the answer's ad setting";
         }},
        {"town ad", "api/ads/play",
         [&] {
             // The club base case before this one leaves an ad setting in the client. Emptying the
             // list again is what makes the "not empty" check below prove that this case's answer
             // was stored.
             Hold<Db::Users::UserAdData>("UserAds", {}, &Db::UserDataManager::SetUserAdData);
             WatchableVideo();
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
             RunFrames(31);
             auto* town = Live<Selvora::Scripts::Scene::AkibaScene>();
             ASSERT_NE(town, nullptr);
             Press(town->transform(), "VideoButton");
             RunFrames(2);
             auto* offer = Live<Selvora::Scripts::Ui::ItemRewardVideoPanel>();
             ASSERT_NE(offer, nullptr);
             Press(offer->transform(), "WatchButton");
         },
         S::Selvora_Scenes_Present,
         [&] {
             const auto ads = User().UserAdData();
             ASSERT_TRUE(ads && ads->UserAdSettings());
             EXPECT_FALSE(ads->UserAdSettings()->empty()) << "the answer's ad setting";
         }},
        {"atelier costume", "api/avatars/creating",
         [&] {
             // The costume and its materials are worked out from the client's selected character,
             // so the characters must be handed over before anything else.
             HandCharacters();
             const auto character = NuvelaData::SelectedUserCharacterData();
             ASSERT_TRUE(character);
             const auto costume = NuvelaExtensions::CurrentEpisodeAvatar(*character);
             ASSERT_TRUE(costume);
             boost::json::array items;
             // One item row for each material with exactly the amount the costume asks for, so the
             // creation can be paid without relying on the sample's own stock.
             for (const auto& material : NuvelaExtensions::Materials(*costume))
                 items.push_back({{"UserID", SampleId}, {"ItemID", material->ItemID()}, {"Value", material->Value()}});
             Hold<Db::Users::UserItemData>("UserItems", items, &Db::UserDataManager::SetUserItemData);
             // Starts with no costumes owned, so that any costume found afterwards came with the
             // answer.
             Hold<Db::Users::UserProssessionAvatarData>("UserProssessionAvatars", {},
                                                        &Db::UserDataManager::SetUserProssessionAvatarData);
             ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Atelier));
             RunFrames(1);
             auto* atelier = Live<Selvora::Scripts::Scene::AtelierScene>();
             ASSERT_NE(atelier, nullptr);
             Press(atelier->transform(), "AtelierDetail/btnDone");
         },
         Neutral,
         [&] {
             const auto owned = User().UserProssessionAvatarData();
             ASSERT_TRUE(owned && owned->UserProssessionAvatars());
             EXPECT_FALSE(owned->UserProssessionAvatars()->empty()) << "the costume made";
         }},
        {"scenario exit", ExitPath,
         [&] {
             Prefs::SetInt(PrefKey::ActionCount, MaxActions);
             World(99, 0);
             // The client's flag deliberately differs from the server's 99, so a completed
             // tutorial has to come from the profile in the answer.
             Client(5, 0);
             // Nothing is pressed here: arriving in the scenario scene is enough, as its chapter
             // ends at once and that sends the exit.
             Execute(S::Selvora_Scenes_Scenario);
             ASSERT_TRUE(ArriveAt("Scenario"));
         },
         Neutral, [&] { EXPECT_TRUE(User().IsTutorialCompleted()) << "the exit's profile"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(Neutral));
        RunFrames(5);
        // Each case from the server's current token: a case that loses it fails alone.
        Prefs::SetString(PrefKey::UserToken, Server().IssueTokenFor(SampleId));
        // Read before the send, so that one line more than this means the answer has arrived.
        const std::size_t ended = Ended(c.path);
        // Three seconds leave time to change scenes while the call is pending. The delay must be
        // set before the call is sent.
        Server().Script(c.path, {qx::standin::Fault::Delayed(std::chrono::milliseconds(3000))});
        c.send();
        // An assertion that fails inside the lambda returns only from the lambda, so the test has
        // to be ended here.
        if (::testing::Test::HasFatalFailure()) return;
        // Also stops waiting if the call has already ended, so an answer that came too early fails
        // on the next line without the whole wait running out.
        Until([&] { return CallsInFlight() > 0 || Ended(c.path) > ended; });
        ASSERT_EQ(Ended(c.path), ended) << "the post is in flight";

        // From here on the list holds just the moves made since leaving. The copy taken after the
        // move is compared at the end, and a move triggered by the late answer would add an entry
        // and fail.
        arrived.clear();
        ASSERT_TRUE(MoveTo(c.leaveTo));
        const std::vector<std::string> left = arrived;
        ASSERT_EQ(Ended(c.path), ended) << "the screen went while the post was in flight";
        Until([&] { return Ended(c.path) > ended; });
        // The log line marks the end of the call; these frames give a late dialog or move the
        // chance to appear before it is ruled out.
        RunFrames(10);

        EXPECT_EQ(StoredToken(), Server().IssueTokenFor(SampleId)) << "the answer's token is held";
        if (c.stored) c.stored();
        EXPECT_EQ(arrived, left) << "no move after the screen has gone";
        EXPECT_TRUE(Dialogs("NoticeScreen").empty());
        std::string code;
        Server().WithWorld([&](qx::standin::World& world) { code = world.Find(SampleId)->takeoverCode; });
        if (c.codeShown) {
            // Exactly one dialog, with the same code the server stored for the account.
            EXPECT_EQ(Dialogs("ConfirmScreen"), std::vector<std::string>{code}) << "the code reaches the player";
            // Left open, the dialog would fail the next case, which expects no confirmation at
            // all.
            CloseConfirm();
            RunFrames(5);
        } else {
            EXPECT_TRUE(Dialogs("ConfirmScreen").empty());
        }
        // Comes after the stored check, because it posts the name "next" and stores that answer
        // over the data just examined.
        EXPECT_TRUE(NextCallAccepted());
        // Replaces the delay with an empty script, so it does not carry over to a later case on
        // the same path, such as the second ad case.
        Server().Script(c.path, {});
    }
}

}  // namespace
}  // namespace Content::Scenario::Answers
