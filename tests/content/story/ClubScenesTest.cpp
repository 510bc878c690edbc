/*
 * Drives the club base and the scenario scene through whole round trips and checks where the
 * player ends up, what is greeted or offered, and which calls were sent. A case usually starts in
 * a neutral scene, sets the stored action count, the server's profile and the player's held
 * profile, and then moves or presses a button. Those values must be in place before the move,
 * because arrival acts on them. The scenario engine outlives scene changes, so its parameters can
 * be set before a visit and read after it. The scene names gathered in `arrived` show the route
 * taken.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/story/ClubScenes.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserItemData.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/story/cosbase/CosBaseScene.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/story/ClubFixture.h"

namespace Content::Scenario::ClubScenes {
namespace {

using Selvora::Scripts::Scene::CosBaseScene;
using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Settings::TextLabelExtends;
using Prefs = engine::PlayerPrefs;

// Goes into the chapter as MaxActionCount and is also written as the stored count. A stored 5 out
// of 5 marks the visit as used up, so arriving at the club base stays there; a stored 2 out of 5
// resumes.
constexpr int MaxActions = 5;
// A scene with no controller to start from: home checks the date on arrival.
constexpr auto Neutral = SceneInfo::SceneEnum::Selvora_Scenes_Akiba;

// "Game" only ends: every visit of the scenario scene is one exit call. The visit has five actions.
std::string Chapter() {
    // The rows declare the parameters that the tests set or read back. Several defaults differ
    // from the expected results, so a default cannot pass for a written value: ActionCount starts
    // at 0 where the resumed visit must show 2, and IsTutorialCompleted starts false where an
    // admitted enter must show true.
    return "#Chapter\tClub\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n*Game\nEndScenario\n"
           "#Params\nLabel\tType\tValue\tCount\nMaxActionCount\tInt\t" +
           std::to_string(MaxActions) +
           "\nActionCount\tInt\t0\nplayer_name\tString\t\nScenarioStart\tBool\tfalse\n"
           "selected_character\tString\t\nIsTutorialCompleted\tBool\tfalse\n";
}

// The club base and the scenario scene against the stand-in, with a persistent engine booted from
// the chapter above in place of the host's.
class ClubScenesTest : public Testing::ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        // The tests change scenes and go on using `play`, so its object must survive scene loads.
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<Selvora::Scripts::Scenario::CustomCommandManager>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(Chapter())));
        play->BootFromExportData(scenarios, "");
        // Lets the boot run for two frames before a test touches the engine's parameters.
        RunFrames(2);
    }
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Register(engine);
    }

    // Not owned: the component belongs to the "Engines" object created in SetUp.
    scenario::PlayEngine* play = nullptr;
};

TEST_F(ClubScenesTest, TheCountRulesDecideWhetherArrivalGoesStraightBackIntoTheScenario) {
    // `flag` goes to both the server and the player, `stored` is the saved count and `count` is
    // what the base must report. The last row stores 2 with an unfinished tutorial and still
    // expects 0, so the saved number does not count there.
    struct Case {
        const char* name;
        std::int32_t flag;
        std::optional<int> stored;
        int count;
        bool resumes;
    };
    const Case cases[] = {
        {"2 of 5, tutorial finished", 99, 2, 2, true},
        {"no stored count", 99, std::nullopt, MaxActions, false},
        {"tutorial unfinished", 5, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the club base first, so that the later move is a real arrival under the values
        // set in between.
        ASSERT_TRUE(MoveTo(Neutral));
        Client(c.flag, 0);
        World(c.flag, 0);
        // A missing key is a case of its own and differs from a low number. The row before it
        // leaves MaxActions stored, so the key has to be deleted rather than left alone.
        if (c.stored) Prefs::SetInt(PrefKey::ActionCount, *c.stored); else Prefs::DeleteKey(PrefKey::ActionCount);
        // Cleared after the move to the neutral scene, so the list holds just the arrivals under
        // test.
        arrived.clear();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
        ASSERT_NE(Base(), nullptr);
        EXPECT_EQ(Base()->GetActionCount(), c.count);
        EXPECT_EQ(Base()->CanResume(), c.resumes);
        if (c.resumes) {
            EXPECT_EQ(Greeting(), "") << "no greeting";
            ASSERT_TRUE(ArriveAt("Scenario"));
            // Both places must still say 2: resuming hands the stored count to the engine and does
            // not count up.
            EXPECT_EQ(play->GetParam().GetParameterInt("ActionCount"), *c.stored);
            EXPECT_EQ(Prefs::GetInt(PrefKey::ActionCount), *c.stored);
            // The visit's last action is used: the next arrival stays.
            Prefs::SetInt(PrefKey::ActionCount, MaxActions);
            ASSERT_TRUE(ArriveAt("CosBase"));
            EXPECT_EQ(Greeting(), TextLabelExtends::ReturnTextKey("Message_CosBase_Thanks"));
        } else {
            // Gives an unwanted resume five frames to show itself; checked at once, the single
            // arrival would prove little.
            RunFrames(5);
            EXPECT_EQ(arrived, std::vector<std::string>{"CosBase"});
            EXPECT_EQ(Greeting(), TextLabelExtends::ReturnTextKey("Message_CosBase_Welcome"));
        }
        EXPECT_TRUE(LogAt(EnterPath).empty()) << "no enter call";
    }
}

TEST_F(ClubScenesTest, BackFromTheScenarioTheAdIsOfferedOnlyWithoutTicketStartOrWaitingSetting) {
    // The first two values and `waitingSetting` describe what could hold the offer back. The last
    // two rows get their own ad data by name further down, since their three inputs equal those of
    // the first row.
    struct Case {
        const char* name;
        std::int64_t tickets;
        bool scenarioStart;
        bool waitingSetting;
        bool offered;
    };
    const Case cases[] = {
        {"nothing holds it back", 0, false, false, true},
        {"a ticket held", 1, false, false, false},
        {"ScenarioStart true", 0, true, false, false},
        {"a next-play time not passed", 0, false, true, false},
        {"a next-play time passed", 0, false, false, true},
        {"another category's time not passed", 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(Neutral));
        // With the count full, the return to the club base does not resume, and the route stays at
        // exactly Scenario, then CosBase.
        Prefs::SetInt(PrefKey::ActionCount, MaxActions);
        // Server and player get the same ticket number, so the profile in the exit's answer does
        // not change the case halfway.
        World(99, c.tickets);
        Client(99, static_cast<std::int32_t>(c.tickets));
        // The waiting row uses a next-play time in 2099, which lies ahead of any realistic test
        // date. The passed row uses one in 2000, and the other-category row keeps 2099 but under
        // AdSettingID 1 instead of 2.
        std::string ads = c.waitingSetting
                              ? R"({"UserAds":[{"AdSettingID":2,"StartDays":"2024-01-01 05:00:00","NextPlayDays":"2099-01-01 00:00:00"}]})"
                              : R"({"UserAds":[]})";
        // The row is picked by its name, so this text and the table's must stay identical;
        // otherwise the empty list would be used.
        if (std::string(c.name) == "a next-play time passed")
            ads = R"({"UserAds":[{"AdSettingID":2,"StartDays":"2000-01-01 05:00:00","NextPlayDays":"2000-01-02 00:00:00"}]})";
        if (std::string(c.name) == "another category's time not passed")
            ads = R"({"UserAds":[{"AdSettingID":1,"StartDays":"2024-01-01 05:00:00","NextPlayDays":"2099-01-01 00:00:00"}]})";
        User().SetUserAdData(std::make_shared<const Selvora::VxModule::Database::Users::UserAdData>(Parse(ads)));
        play->GetParam().SetParameterBoolean("ScenarioStart", c.scenarioStart);
        arrived.clear();
        // Starts the move without waiting for it. The exit then follows from the chapter itself,
        // whose "Game" label leads straight to EndScenario.
        Execute(S::Selvora_Scenes_Scenario);
        ASSERT_TRUE(ArriveAt("CosBase"));
        EXPECT_EQ(arrived, (std::vector<std::string>{"Scenario", "CosBase"}));
        EXPECT_EQ(Greeting(), TextLabelExtends::ReturnTextKey("Message_CosBase_Thanks"));
        EXPECT_EQ(Offered(), c.offered);
    }
}

TEST_F(ClubScenesTest, TheExitRoutesByTheTutorialAndAFailedExitRoutesOnTheHeldProfileOnceItsDialogClosed) {
    using Kind = qx::standin::Fault::Kind;
    // `clientFlag` is what the player holds before the exit and `worldFlag` is what the server
    // knows. With 5 and 99, an answered exit reveals that the tutorial has just been finished and
    // leads to Home; if the same call fails, the held 5 decides and leads to Tutorial.
    struct Case {
        const char* name;
        std::int32_t clientFlag;
        std::int32_t worldFlag;
        std::optional<Kind> fault;
        const char* to;
    };
    const Case cases[] = {
        {"the tutorial unfinished", 5, 5, std::nullopt, "Tutorial"},
        {"finished before", 99, 99, std::nullopt, "CosBase"},
        {"this scenario finished it", 5, 99, std::nullopt, "Home"},
        {"transport failure, finished", 99, 99, Kind::Http500, "CosBase"},
        {"transport failure, unfinished", 5, 99, Kind::Http500, "Tutorial"},
        {"unreadable answer", 99, 99, Kind::BodyHtml, "CosBase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(Neutral));
        Prefs::SetInt(PrefKey::ActionCount, MaxActions);
        World(c.worldFlag, 0);
        Client(c.clientFlag, 0);
        // Five copies of the fault let repeated tries of the call fail as well. For the same
        // reason the check further down asks for more exit calls than before, not for an exact
        // number.
        if (c.fault) Server().Script(ExitPath, std::vector<qx::standin::Fault>(5, *c.fault));
        const std::size_t exits = LogAt(ExitPath).size();
        arrived.clear();
        Execute(S::Selvora_Scenes_Scenario);
        // An empty optional never equals a kind, so rows without a fault skip this. The unreadable
        // answer skips it too: that row must route on without a dialog being closed.
        if (c.fault == Kind::Http500) {
            Until([&] { return Screen("ConfirmScreen") != nullptr; });
            // Two seconds with the dialog open must not move the player on; the route may follow
            // its closing alone.
            RunFor(2.0);
            EXPECT_EQ(arrived, std::vector<std::string>{"Scenario"}) << "waits for the dialog";
            CloseConfirm();
        }
        ASSERT_TRUE(ArriveAt(c.to));
        EXPECT_EQ(arrived, (std::vector<std::string>{"Scenario", c.to}));
        EXPECT_GT(LogAt(ExitPath).size(), exits);
        // Drops the faults left over, which would otherwise hit the next row's exit.
        Server().Script(ExitPath, {});
    }
}

TEST_F(ClubScenesTest, AFailedExitHidesTheHeartGaugeOnEveryPath) {
    using Kind = qx::standin::Fault::Kind;
    struct Case {
        const char* name;
        std::optional<Kind> fault;
        bool refused;  // the server refuses the call: its message, then the route
    };
    const Case cases[] = {
        {"transport failure", Kind::Http500, false},
        {"unreadable answer", Kind::BodyHtml, false},
        {"refused", std::nullopt, true},
    };
    engine::GameObject& holder = engine::GameObject::Create("HeartGauge");
    // The gauge must live through the move into the scenario scene and back, so that its state can
    // be read at the end.
    holder.DontDestroyOnLoad();
    holder.AddComponent<Selvora::Scripts::Ui::SelvoraHeartGauge>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(Neutral));
        // The previous row left the gauge hidden. Unless it is shown again, the final check would
        // pass without the exit doing anything.
        holder.SetActive(true);
        Prefs::SetInt(PrefKey::ActionCount, MaxActions);
        World(99, 0);
        Client(99, 0);
        if (c.fault) Server().Script(ExitPath, std::vector<qx::standin::Fault>(5, *c.fault));
        // Kept so that it can be put back at the end of the row; the refusal is provoked by
        // sending a token the server does not accept.
        const std::string token = Prefs::GetString(PrefKey::UserToken);
        if (c.refused) Prefs::SetString(PrefKey::UserToken, "not-the-token");
        arrived.clear();
        Execute(S::Selvora_Scenes_Scenario);
        // Transport failure and refusal both put up a dialog that holds the route until it is
        // closed; the unreadable answer does not.
        if (c.fault == Kind::Http500 || c.refused) {
            Until([&] { return Screen("ConfirmScreen") != nullptr; });
            CloseConfirm();
        }
        ASSERT_TRUE(ArriveAt("CosBase"));
        EXPECT_FALSE(holder.activeSelf());
        Server().Script(ExitPath, {});
        Prefs::SetString(PrefKey::UserToken, token);
    }
}

TEST_F(ClubScenesTest, ATicketRecoveryDialogThatCannotOpenIsLogged) {
    ASSERT_TRUE(MoveTo(Neutral));
    Prefs::SetInt(PrefKey::ActionCount, MaxActions);
    World(99, 0);
    Client(99, 0);
    // Three recovery items are enough to lead to the item dialog. With none held the empty panel
    // would open instead, and the failure under test would not be reached.
    ClientItems(3);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
    ASSERT_NE(Base(), nullptr);
    // With the scene presenter gone no dialog window can be had.
    engine::Destroy(&Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(nullptr).ScenePresenter());
    // The destruction gets a frame to take effect before the dialog is asked for.
    RunFrames(1);
    // Cleared here so that the message found afterwards comes from this one request.
    ClearLog();
    Base()->ShowItemDialog();
    RunFrames(2);
    EXPECT_TRUE(LogContains("CosBaseScene: the ticket-recovery dialog did not open"));
}

TEST_F(ClubScenesTest, PlayerNameKeepsAnEmptyNameAndFillsAMissingOne) {
    struct Case {
        std::optional<std::string> name;
        const char* expected;
    };
    const Case cases[] = {{std::nullopt, "主人公"}, {std::string(), ""}, {std::string("美都"), "美都"}};
    for (const Case& c : cases) EXPECT_EQ(CosBaseScene::PlayerName(c.name), c.expected);
}

TEST_F(ClubScenesTest, AnAdmittedEnterSpendsATicketAndStartsTheVisitWithItsParameters) {
    ASSERT_TRUE(MoveTo(Neutral));
    World(99, 1);
    Client(99, 1);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
    EnterButton().onClick().Invoke();
    // Checked before another frame runs: the button must go off within the click itself, so a
    // second tap cannot send a second enter call. The single logged call below confirms it.
    EXPECT_FALSE(EnterButton().interactable());
    ASSERT_TRUE(ArriveAt("Scenario"));
    EXPECT_EQ(LogAt(EnterPath).size(), 1u);
    auto& p = play->GetParam();
    EXPECT_EQ(p.GetParameterInt("ActionCount"), 0) << "a full visit starts a new one";
    EXPECT_EQ(Prefs::GetInt(PrefKey::ActionCount), 0);
    EXPECT_EQ(p.GetParameterString("player_name"), "サンプル部長");
    EXPECT_FALSE(p.GetParameterBoolean("ScenarioStart"));
    EXPECT_FALSE(p.GetParameterString("selected_character").empty());
    EXPECT_TRUE(p.GetParameterBoolean("IsTutorialCompleted"));
    // The player held one ticket before the call, so 0 shows that the answer's profile replaced
    // the held one.
    EXPECT_EQ(User().Data().CharaTicket(), 0) << "the answer's profile";
}

TEST_F(ClubScenesTest, EnterRefusedOffersTheTicketRecoveryItemByWhatIsHeld) {
    // The recovery item's count chooses the offer: with 1 the dialog opens but OK is off, with 3
    // OK is on, and with 0 the empty panel takes the dialog's place.
    struct Case {
        const char* name;
        std::int32_t held;
        const char* offer;  // the screen or panel that opens
        bool okOn;
    };
    const Case cases[] = {
        {"fewer held than needed", 1, "ItemYesNoScreen", false},
        {"enough held", 3, "ItemYesNoScreen", true},
        {"none held", 0, "ItemEmptyPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(Neutral));
        Prefs::SetInt(PrefKey::ActionCount, MaxActions);
        World(99, 0);
        Client(99, 0);
        ClientItems(c.held);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_CosBase));
        ASSERT_NE(Base(), nullptr);
        EnterButton().onClick().Invoke();
        Until([&] { return Screen("ConfirmScreen") != nullptr; });
        ASSERT_NE(Base(), nullptr);
        // The button stays off as long as the refusal is on screen and comes back after it is
        // closed.
        EXPECT_FALSE(EnterButton().interactable());
        CloseConfirm();
        Until([&] { return EnterButton().interactable(); });
        // A further second shows that the button stays on while the recovery offer is open.
        RunFor(1.0);
        EXPECT_TRUE(EnterButton().interactable());
        if (std::string(c.offer) == "ItemEmptyPanel") {
            EXPECT_NE(engine::FindObjectOfType<Selvora::Scripts::Ui::ItemEmptyPanel>(), nullptr);
        } else {
            // The cast gives null both when the screen is not open and when it is no confirm
            // dialog, so the pointer is asserted before its OK button is read.
            auto* dialog = dynamic_cast<Dravo::URP::DIalog::IConfirm*>(Screen(c.offer));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->OkButton()->interactable(), c.okOn);
        }
        // `arrived` is not cleared in this test, so just the latest scene is compared.
        EXPECT_EQ(arrived.back(), "CosBase") << "no entry";
    }
}

}  // namespace
}  // namespace Content::Scenario::ClubScenes
