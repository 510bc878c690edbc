/*
 * Plays one-command scenario sheets through a PlayEngine and checks how the commands CheckScenario
 * and CheckStill hold the scenario and let it go. The fixture builds data, panels and engine in
 * SetUp, so a test queues server replies or sets the character's step first, then calls Boot to
 * load the sheet and Go to enter the command's row. Results are read back from the engine's play
 * record, the log, the posts the scripted client received and the live objects under the canvas.
 * Waits are measured in frames, with about 60 frames to the second. Record and log pile up over a
 * test, so a second Go adds to the counts of the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserData.h"
#include "game/story/panels/SelvoraScenarioStart.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "game/story/panels/SelvoraStillViewerRow.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using http::FailureKind;
using http::ScriptedReply;
using Utility::NuvelaData;
namespace Db = VxModule::Database;

constexpr const char* Confirm = "ConfirmScreen";
// OkSounds compares whole log lines with this text, so a change in the wording of the logged
// message would make every count 0.
constexpr const char* OkMissing = "指定されたSEがありませんOk";

// The scenario engine with the game's registrar behind the scripted server: the start panel
// (hidden) and a still viewer template under a UI canvas that taps reach. Character 1 ("美都",
// spell "mito") is selected and stands on step 2, which released two stills; character 2 ("沙羅")
// has no record. The sheet checks, then shows "after"; the episode labels show "episode".
class CheckCommandTest : public qx::testing::TransportTest {
protected:
    // Master data, user data and UI must stand before a test calls Boot and Go, because the
    // commands work on them from the command's row onwards.
    void SetUp() override {
        TransportTest::SetUp();
        Db::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        // Stills 1 and 2 belong to step 2 and still 3 to step 3, so a character on step 2 must get
        // two rows. A third row would mean the step is not being compared.
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito","Name":"美都"},)"
            R"({"ID":2,"SelectablePeriod":0,"Spell":"sara","Name":"沙羅"}],)"
            R"("StillVoiceSettings":[)"
            R"({"ID":1,"CategoryID":1,"CharacterID":1,"ScenarioLevelID":2,"StillFileName":"s1","VoiceFileName":"v1","VoiceContents":""},)"
            R"({"ID":2,"CategoryID":1,"CharacterID":1,"ScenarioLevelID":2,"StillFileName":"s2","VoiceFileName":"v2","VoiceContents":""},)"
            R"({"ID":3,"CategoryID":1,"CharacterID":1,"ScenarioLevelID":3,"StillFileName":"s3","VoiceFileName":"v3","VoiceContents":""}]})")));
        NuvelaData::UserDataManager().Set(Db::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
        // The default for the tests that do not care about the step; NoStillTest calls OnStep
        // again before Boot to replace it.
        OnStep(2);

        engine::GameObject& canvasObject = engine::GameObject::Create("ScenarioUiCanvas");
        canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(100);
        canvasObject.AddComponent<ui::GraphicRaycaster>();
        canvas = &canvasObject;
        engine::GameObject& panelObject = Child(canvasObject, "SelvoraScenarioStart", {2000, 2000});
        start = panelObject.AddComponent<Ui::SelvoraScenarioStart>();
        start->_btnScenarioStart = MakeButton(panelObject, "BtnScenarioStart");
        // Hidden once its button is in place, so that an active panel later proves the command has
        // shown it.
        panelObject.SetActive(false);

        engine::GameObject& engines = engine::GameObject::Create("Engines");
        play = engines.AddComponent<scenario::PlayEngine>();
        auto* registrar = engines.AddComponent<CustomCommandManager>();
        registrar->_selvoraScenarioStart = &panelObject;
        registrar->_scenarioUiCanvas = &canvasObject;
        // Viewers are built from this template when one is shown, so Viewers() is empty until
        // then. The builders capture nothing and can still call Child and MakeButton because those
        // are static.
        registrar->_selvoraStillViewer = std::make_shared<const engine::Template>(
            "UI/SelvoraStillViewer", [](engine::GameObject& root) {
                root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1600});
                auto* viewer = root.AddComponent<Ui::SelvoraStillViewer>();
                viewer->_contentsParent = &Child(root, "Contents", {0, 200}).transform();
                viewer->_buttonClose = MakeButton(root, "ButtonClose");
                viewer->_stillViewerRowTemplate = std::make_shared<const engine::Template>(
                    "UI/SelvoraStillViewerRow", [](engine::GameObject& row) {
                        auto* shown = row.AddComponent<Ui::SelvoraStillViewerRow>();
                        shown->_imgStill = engine::GameObject::Create("Still", &row.transform()).AddComponent<ui::RawImage>();
                    });
            });
    }

    static engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 size) {
        engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
        child.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
        return child;
    }
    static ui::Button* MakeButton(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = Child(parent, name, {300, 100});
        // The image gives the button a graphic that the canvas's raycaster can hit.
        object.AddComponent<ui::Image>();
        return object.AddComponent<ui::Button>();
    }

    // Replaces the whole record list with one entry for character 1, so character 2 stays without
    // a record whatever the step. OnStep(1) puts the character on a step that no still in the
    // master data carries.
    static void OnStep(int step) {
        NuvelaData::UserDataManager().SetUserCharacterData(std::make_shared<const Db::Users::UserCharacterData>(
            Dravo::Json::JsonNode::Parse(R"({"UserCharacters":[{"CharacterID":1,"ScenarioLevelID":)" +
                                         std::to_string(step) +
                                         R"(,"FavorabilityRating":0,"DegreeOfContribution":0,"PremiumList":"",)"
                                         R"("PlayScenarioList":"","WearAvatarID":0}]})")));
    }

    // The command's row, "after" once it lets the scenario go on, and the two episode labels.
    void Boot(const std::string& command) {
        // Columns are split by tabs: the two tabs after the command leave Arg1 and Text empty, and
        // "Text\t\tafter" puts "after" in the third column. "after" stands directly below the
        // command, so it shows when the command ends without a jump. The labels after it are the
        // jump targets, built from spell, chapter and episode: "mito", 1 and 10 give mito_Ep1-10.
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            "#Chapter\tTest\n#Sheet\tMain\nCommand\tArg1\tText\n*Go\n" + command +
            "\t\t\nText\t\tafter\n*mito_Ep1-10\nText\t\tepisode 1-10\n*mito_Ep2-3\nText\t\tepisode 2-3\n")));
        play->BootFromExportData(scenarios, "");
        Step(1);
    }
    // The parameter is set before the jump so that the command finds it when its row runs. The
    // default "selected" is no character's name in the master data; the CheckScenario tests use it
    // and still reach mito labels, while the CheckStill tests pass a name of their own. Calling Go
    // again enters the row anew, even while an earlier run is still waiting.
    void Go(const std::string& name = "selected") {
        play->GetParam().SetParameterString("selected_character", name);
        play->JumpScenario("Go");
        Step(1);
    }

    // Counts over the entire play record, so a text shown before a second Go is still included.
    int Shown(const std::string& text) const {
        int count = 0;
        for (const auto& e : play->Record()) count += e.What == scenario::PlayEvent::Kind::Text && e.Text == text;
        return count;
    }
    int Jumps(const std::string& label) const {
        int count = 0;
        for (const auto& e : play->Record()) count += e.What == scenario::PlayEvent::Kind::Jump && e.Text == label;
        return count;
    }
    // The start sound is played through the test's sound manager, which has no clip table: each
    // play logs the missing effect once.
    int OkSounds() const {
        int count = 0;
        for (const auto& line : LogTexts(engine::LogType::Error)) count += line == OkMissing;
        return count;
    }
    // Matches a part of the line, unlike OkSounds, and counts a line once however often it holds
    // the part.
    int Warnings(const std::string& part) const {
        int count = 0;
        for (const auto& line : LogTexts(engine::LogType::Warning)) count += line.find(part) != std::string::npos;
        return count;
    }
    // Inactive viewers count too, but one already marked for destruction does not, although it can
    // still hang under the canvas.
    std::vector<Ui::SelvoraStillViewer*> Viewers() {
        std::vector<Ui::SelvoraStillViewer*> found;
        for (auto* viewer : canvas->GetComponentsInChildren<Ui::SelvoraStillViewer>(true))
            if (!viewer->gameObject().isDestroyPending()) found.push_back(viewer);
        return found;
    }
    // Frames until the scenario goes on past the command (fails after `limit`).
    int FramesUntilAfter(int limit) {
        // Returns 0 when "after" has already been shown, so a timing test must call this before
        // the wait has run out.
        int frames = 0;
        while (Shown("after") == 0 && frames < limit) {
            Step(1);
            ++frames;
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns int.
        EXPECT_GT(Shown("after"), 0) << "still waiting after " << limit << " frames";
        return frames;
    }
    // Returns once no confirm dialog is alive, so that frames counted afterwards start from the
    // closed dialog. A failed ASSERT here leaves this helper but not the calling test.
    void CloseDialog() {
        const auto windows = ModalWindows();
        ASSERT_FALSE(windows.empty());
        Tap(windows[0]->GetComponentInChildren<Dravo::URP::DIalog::Confirm>()->OkButton());
        while (LiveOf(Confirm) > 0) Step(1);
    }

    // The numbers go in unquoted: Episode(1, 10) yields "Chapter":1,"EpisodeNum":10 inside a
    // success envelope.
    static std::string Episode(int chapter, int episode) {
        return Envelope("Success", "200",
                        R"("User":{"OneTimeToken":"next"},"Chapter":)" + std::to_string(chapter) +
                            R"(,"EpisodeNum":)" + std::to_string(episode));
    }

    // Set in SetUp and not owned here; the objects belong to the engine.
    engine::GameObject* canvas = nullptr;
    Ui::SelvoraScenarioStart* start = nullptr;
    scenario::PlayEngine* play = nullptr;
};

TEST_F(CheckCommandTest, TheEpisodeLabelIsJumpedToOnlyOnTheStartPanelsTap) {
    Client().Enqueue(ScriptedReply::Answer(Episode(1, 10)));
    Boot("CheckScenario");
    Go();
    Step(5);
    // Stops the test here if there is no post, since the next line reads the first one.
    ASSERT_EQ(Client().Posts().size(), 1u);
    EXPECT_EQ(Client().Posts()[0].Request.Url, std::string(Base) + "/api/clubs/play_episode");
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_FALSE(LogContains("mito_Ep1-10"));
    RunFor(5);  // nothing but the tap goes on
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_EQ(Jumps("mito_Ep1-10"), 0);
    EXPECT_EQ(Shown("after"), 0);
    EXPECT_EQ(OkSounds(), 0);

    Tap(start->_btnScenarioStart.Get());
    Step(2);
    EXPECT_EQ(OkSounds(), 1);
    EXPECT_EQ(Jumps("mito_Ep1-10"), 1);
    EXPECT_EQ(Shown("episode 1-10"), 1);
    // The jump takes the place of going on: had the command merely ended, "after" would have been
    // shown.
    EXPECT_EQ(Shown("after"), 0);
    EXPECT_TRUE(LogContains("mito_Ep1-10"));
    EXPECT_FALSE(start->gameObject().activeSelf());
}

// An episode the content does not hold: one warning, no jump, and the scenario goes on past the
// command where it stands.
TEST_F(CheckCommandTest, AnEpisodeWithoutALabelWarnsAndTheScenarioGoesOn) {
    // The sheet has labels for episodes 1-10 and 2-3 only, so 9-9 leads to the missing mito_Ep9-9.
    Client().Enqueue(ScriptedReply::Answer(Episode(9, 9)));
    Boot("CheckScenario");
    Go();
    Step(5);
    Tap(start->_btnScenarioStart.Get());
    FramesUntilAfter(120);
    EXPECT_EQ(Jumps("mito_Ep9-9"), 0);
    EXPECT_EQ(Warnings("no scenario label mito_Ep9-9"), 1);
    // The missing label is to be reported by the warning alone, with no error about it in the log.
    for (const auto& line : LogTexts(engine::LogType::Error)) EXPECT_EQ(line.find("no label"), std::string::npos) << line;
}

TEST_F(CheckCommandTest, ASecondShowingOfThePanelAnswersItsOwnTapOnce) {
    // The replies are used in order: the first Go gets episode 1-10, the second 2-3.
    Client().Enqueue({ScriptedReply::Answer(Episode(1, 10)), ScriptedReply::Answer(Episode(2, 3))});
    Boot("CheckScenario");
    Go();
    Step(5);
    Tap(start->_btnScenarioStart.Get());
    Step(2);
    ASSERT_EQ(Shown("episode 1-10"), 1);

    Go();
    Step(5);
    ASSERT_EQ(Client().Posts().size(), 2u);
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_TRUE(play->IsWaitingCustomInput());
    Tap(start->_btnScenarioStart.Get());
    Step(2);
    // One sound for each showing. A handler left over from the first showing would answer the
    // second tap as well and raise this to 3.
    EXPECT_EQ(OkSounds(), 2);
    EXPECT_EQ(Jumps("mito_Ep1-10"), 1);
    EXPECT_EQ(Jumps("mito_Ep2-3"), 1);
    EXPECT_EQ(Shown("episode 2-3"), 1);
    EXPECT_FALSE(start->gameObject().activeSelf());

    // A stray tap on the panel after it closed answers nothing.
    start->gameObject().SetActive(true);
    // The panel was made active by hand, so the button can be hit although no command is waiting
    // for it.
    Tap(start->_btnScenarioStart.Get());
    Step(2);
    EXPECT_EQ(OkSounds(), 2);
    EXPECT_EQ(Jumps("mito_Ep2-3"), 1);
}

TEST_F(CheckCommandTest, AShowingNeverTappedIsDisarmedByTheNextShowing) {
    Client().Enqueue({ScriptedReply::Answer(Episode(1, 10)), ScriptedReply::Answer(Episode(2, 3))});
    Boot("CheckScenario");
    Go();
    Step(5);
    ASSERT_TRUE(start->gameObject().activeSelf());
    // The scenario leaves the row before the tap; the panel is shown again by the next run.
    Go();
    Step(5);
    ASSERT_EQ(Client().Posts().size(), 2u);
    Tap(start->_btnScenarioStart.Get());
    Step(2);
    // Two showings but one sound: the handler of the abandoned first showing must be gone, or the
    // tap would sound twice and could jump to mito_Ep1-10.
    EXPECT_EQ(OkSounds(), 1);
    EXPECT_EQ(Jumps("mito_Ep1-10"), 0);
    EXPECT_EQ(Jumps("mito_Ep2-3"), 1);
    EXPECT_EQ(Shown("episode 2-3"), 1);
}

TEST_F(CheckCommandTest, ARefusedCheckGoesOnWithoutAJump1sAfterItsDialogHasClosed) {
    Client().Enqueue(ScriptedReply::Answer(Envelope("Error", "200")));
    Boot("CheckScenario");
    Go();
    Step(5);
    ASSERT_EQ(LiveOf(Confirm), 1);
    // Three times the length of the wait, so a wait that began while the dialog was open would
    // have ended by now.
    RunFor(3);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    CloseDialog();
    const int frames = FramesUntilAfter(120);
    // One second is about 60 frames. The lower bound leaves room for frames that pass between the
    // closing and the start of the count.
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 62);
    EXPECT_EQ(Jumps("mito_Ep1-10"), 0);
    EXPECT_FALSE(start->gameObject().activeSelf());
}

struct UnansweredCase {
    const char* name;
    ScriptedReply reply;
};

class UnansweredCheckTest : public CheckCommandTest, public ::testing::WithParamInterface<UnansweredCase> {};

// No callback runs, so nothing else would end the wait: it ends 1 s after the call, logged.
TEST_P(UnansweredCheckTest, ACheckWithoutACallbackGoesOn1sLaterAndLogs) {
    // A fallback and not a queued reply, so that repeated attempts of the post meet the same
    // answer.
    Client().SetFallback(GetParam().reply);
    Boot("CheckScenario");
    Go();
    // Let every attempt of the post run out.
    std::size_t posts = 0;
    // Ends when three frames bring no new post. With one post before the steps and two after, it
    // goes round again; with two before and two after, it stops.
    do {
        posts = Client().Posts().size();
        Step(3);
    } while (Client().Posts().size() != posts);
    const std::int64_t lastPost = Client().Posts().back().Frame;
    FramesUntilAfter(120);
    // Taken from the clock and not from the frames FramesUntilAfter returns, because the loop
    // above has already used up part of the wait.
    const std::int64_t goneOn = GetEngine().clock().FrameCount;
    EXPECT_GE(goneOn - lastPost, 58);
    EXPECT_LE(goneOn - lastPost, 64);
    EXPECT_EQ(Warnings("the episode check ended without an answer"), 1);
    EXPECT_FALSE(start->gameObject().activeSelf());
    EXPECT_EQ(Jumps("mito_Ep1-10"), 0);
}

// Four replies that reach no callback: a failed connection, a status that is neither Success nor
// Error, a JSON array where an object is expected, and an error with code 503. The lambda turns
// each case name into the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Calls, UnansweredCheckTest,
    ::testing::Values(UnansweredCase{"TransportFailure", ScriptedReply::Fail(FailureKind::NoConnection)},
                      UnansweredCase{"OtherStatus", ScriptedReply::Answer(
                                                        R"({"Result":{"Status":"Pending","Code":"200"}})")},
                      UnansweredCase{"NotBuildable", ScriptedReply::Answer("[1,2]")},
                      UnansweredCase{"Maintenance", ScriptedReply::Answer(
                                                        R"({"Result":{"Status":"Error","Message":"later","Code":"503"}})")}),
    [](const auto& info) { return std::string(info.param.name); });

// The field logged tells whether the command should warn that the name leads to no usable
// character.
struct NoStillCase {
    const char* name;
    const char* selected;
    int step;
    bool logged;
};

class NoStillTest : public CheckCommandTest, public ::testing::WithParamInterface<NoStillCase> {};

TEST_P(NoStillTest, HoldsTheScenario1sWithoutAViewer) {
    const NoStillCase& c = GetParam();
    OnStep(c.step);
    Boot("CheckStill");
    // Go itself steps one frame, so the command starts on the next one. From frame 10, started is
    // 11 and the scenario must go on between frames 70 and 73.
    const std::int64_t started = GetEngine().clock().FrameCount + 1;
    Go(c.selected);
    FramesUntilAfter(120);
    const std::int64_t goneOn = GetEngine().clock().FrameCount;
    EXPECT_GE(goneOn - started, 59);
    EXPECT_LE(goneOn - started, 62);
    EXPECT_TRUE(Viewers().empty());
    EXPECT_EQ(Warnings("names no character"), c.logged ? 1 : 0);
}

// The first case has a valid character on a step without stills, which is no reason to warn. The
// others stay on step 2, where stills exist, so the name or the missing record is what keeps the
// viewer away.
INSTANTIATE_TEST_SUITE_P(Characters, NoStillTest,
                         ::testing::Values(NoStillCase{"StepWithoutStills", "美都", 1, false},
                                           NoStillCase{"NoSuchCharacter", "誰か", 2, true},
                                           NoStillCase{"EmptyName", "", 2, true},
                                           NoStillCase{"CharacterWithoutRecord", "沙羅", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckCommandTest, TheStillsOfTheStepShowUntilTheViewerIsClosedAfterItsFirst3s) {
    Boot("CheckStill");
    Go("美都");
    Step(1);
    const auto viewers = Viewers();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0]->GetComponentsInChildren<Ui::SelvoraStillViewerRow>(true).size(), 2u);
    ui::Button* close = viewers[0]->_buttonClose.Get();
    // With the two frames already run this makes about 176 frames, just short of the 180 in 3 s,
    // so the tap that follows must be ignored.
    RunFor(2.9);
    ui::EventSystem::current()->Tap(close->gameObject());
    Step(2);
    EXPECT_EQ(Viewers().size(), 1u);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    // Brings the total to about 190 frames, past the 3 s, so the same button now closes the
    // viewer.
    RunFor(0.2);
    Tap(close);
    Step(1);
    EXPECT_GT(Shown("after"), 0);
    // The scenario goes on first; the viewer gets one more frame to be gone.
    Step(1);
    EXPECT_TRUE(Viewers().empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
