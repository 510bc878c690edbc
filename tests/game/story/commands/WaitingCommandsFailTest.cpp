/*
 * Plays scenario rows whose command cannot finish and checks that the scenario still moves on
 * instead of waiting for good. A table of cases drives one parameterized test: each case prepares
 * the HTTP client and the command manager, plays its row followed by a text row, and steps frames
 * until that text shows or the case's frame limit is reached. The test then checks that no custom
 * input is still awaited and that exactly one warning or error contains the expected text.
 * Preparation has to happen before the row is played, because the command starts from the state it
 * finds then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/core/Canvas.h"
#include "tests/game/story/commands/ClubCommandFixture.h"

namespace Selvora::Scripts::Scenario::Testing {
namespace {

using http::ScriptedReply;

// One waiting command of the game, made to fail: what it is missing, the one line its failure
// logs, and the frames within which the scenario must go on (2: at once).
struct FailingCase {
    const char* name;
    // Cells are separated by tabs, so a command with arguments carries them here, as in
    // "SetScene\tTutorial_Go\tNoSuchScene".
    const char* row;
    // Part of the log text, not the whole line: it is searched for as a substring.
    const char* logged;
    // Commands that wait on a timer get their wait plus some slack: at 60 frames a second, 1 s is
    // 60 frames and the limit 70, and 5 s is 300 frames and the limit 330.
    int frames;
    std::function<void(http::ScriptedHttpClient&, CustomCommandManager&)> arrange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailingCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.name; }

// For cases in which the fixture's starting state already lacks what the command needs.
void Nothing(http::ScriptedHttpClient&, CustomCommandManager&) {}

// The exception is thrown when the template's function runs, not when the template is made here.
// Its message must stay the same as the ending of the log text expected by the two
// "TemplateThrows" cases.
std::shared_ptr<const engine::Template> Broken(const char* path) {
    return std::make_shared<const engine::Template>(
        path, [](engine::GameObject&) { throw std::runtime_error("the template is broken"); });
}

engine::Handle<engine::GameObject> Canvas() {
    engine::GameObject& canvas = engine::GameObject::Create("ScenarioUiCanvas");
    canvas.AddComponent<ui::Canvas>();
    return engine::Handle<engine::GameObject>(&canvas);
}

// WithParamInterface only adds the parameter to a fixture that is already a test; TestWithParam
// would bring in a second ::testing::Test base.
class WaitingCommandFailTest : public ClubCommandTest, public ::testing::WithParamInterface<FailingCase> {
protected:
    void Arrange() { GetParam().arrange(Client(), *manager); }
};

// Every waiting command of the game, failing: the scenario goes on to the next row (its line
// shows) and the failure is logged once.
TEST_P(WaitingCommandFailTest, TheScenarioGoesOnToTheNextRowAndLogsTheFailureOnce) {
    const FailingCase& c = GetParam();
    Arrange();
    // The second row leaves its first four cells empty and has its text in the fifth, so "after"
    // can show only once the command's row has been left.
    Play(std::string(c.row) + "\n\t\t\t\tafter\n");
    // Counting starts at 1, so a limit of 2 allows a single further step and a limit of 70 allows
    // 69.
    int frames = 1;
    while (!Shown("after") && frames < c.frames) {
        Step(1);
        ++frames;
    }
    EXPECT_TRUE(Shown("after")) << "still waiting after " << frames << " frames";
    // The text alone is not enough: the wait for the command has to be released too.
    EXPECT_FALSE(play->IsWaitingCustomInput());
    int logged = 0;
    std::string lines;
    for (const auto& line : LogLines()) {
        // Other log types are skipped, so an informational line with the same words does not count
        // as the failure.
        if (line.Type != engine::LogType::Warning && line.Type != engine::LogType::Error) continue;
        lines += "\n  " + line.Text;
        // The comparison adds 0 or 1, so a line counts once even if it holds the text twice.
        logged += line.Text.find(c.logged) != std::string::npos;
    }
    // Zero means the command failed for another reason or silently, two that the failure was
    // reported twice; the gathered lines show which.
    EXPECT_EQ(logged, 1) << "logged:" << lines;
}

// The function at the end names each test after its case, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, WaitingCommandFailTest,
    ::testing::Values(
        // No character is selected: no voice file to load.
        FailingCase{"VoiceWithoutAsset", "SelvoraVoice", "the voice could not be played", 2, Nothing},
        FailingCase{"OrderWithoutTemplate", "SelvoraOrder", "no order panel template or scenario UI canvas", 2, Nothing},
        FailingCase{"OrderTemplateThrows", "SelvoraOrder", "Main row 2: the command: the template is broken", 2,
                    [](http::ScriptedHttpClient&, CustomCommandManager& m) {
                        // Template and canvas are both set, so the command gets past the check
                        // that fails in OrderWithoutTemplate and reaches the throwing function.
                        m._selvoraOrderPanel = Broken("UI/SelvoraOrderPanel");
                        m._scenarioUiCanvas = Canvas();
                    }},
        FailingCase{"OrderTemplateWithoutPanel", "SelvoraOrder", "the order panel template has no SelvoraOrderPanel", 2,
                    [](http::ScriptedHttpClient&, CustomCommandManager& m) {
                        // This function succeeds but adds nothing, so the failure comes from
                        // looking for the panel on the finished object.
                        m._selvoraOrderPanel =
                            std::make_shared<const engine::Template>("UI/SelvoraOrderPanel", [](engine::GameObject&) {});
                        m._scenarioUiCanvas = Canvas();
                    }},
        // No record of the selected character: no costume, 1 s.
        FailingCase{"PresentWithoutRecord", "SelvoraPresent", "the selected character has no record", 70, Nothing},
        FailingCase{"HeartGaugeUpdateWithoutGauge", "SelvoraHeartGauge\tUpdate", "no heart gauge is placed", 2, Nothing},
        FailingCase{"SetSceneWithoutScene", "SetScene\tTutorial_Go\tNoSuchScene", "names no scene that can be loaded", 2,
                    Nothing},
        FailingCase{"TapTargetUnknown", "TapTarget\tNoSuchTarget", "is no tap target", 2, Nothing},
        FailingCase{"TapTargetWithoutTown", "TapTarget\tOpenAkibaMenus", "no town screen is loaded", 2, Nothing},
        FailingCase{"PuzzleStartWithoutToggle", "TapTarget\tPuzzleStaffSelect", "the puzzle staff row has no toggle", 30,
                    [](http::ScriptedHttpClient&, CustomCommandManager&) {
                        // The object has the name of a staff row but no components, which makes
                        // the toggle the missing piece and not the row.
                        engine::GameObject::Create("PuzzleStaffListRow(Clone)");
                    }},
        FailingCase{"PickerWithoutTemplate", "SelectCharacter", "no character picker template or scenario UI canvas", 2,
                    Nothing},
        FailingCase{"PickerTemplateThrows", "SelectCharacter", "Main row 2: the command: the template is broken", 2,
                    [](http::ScriptedHttpClient&, CustomCommandManager& m) {
                        m._selecterList = Broken("UI/Character/CharacterSelecterList");
                        m._scenarioUiCanvas = Canvas();
                    }},
        FailingCase{"PickerTemplateWithoutPicker", "SelectCharacter", "the character picker template has no picker", 2,
                    [](http::ScriptedHttpClient&, CustomCommandManager& m) {
                        m._selecterList = std::make_shared<const engine::Template>("UI/Character/CharacterSelecterList",
                                                                                  [](engine::GameObject&) {});
                        m._scenarioUiCanvas = Canvas();
                    }},
        // "selected_character" names nobody: no stills, 1 s.
        FailingCase{"StillsWithoutCharacter", "CheckStill", "names no character the player has", 70, Nothing},
        FailingCase{"CheckWithoutPanel", "CheckScenario", "no scenario-start panel", 30,
                    [](http::ScriptedHttpClient& client, CustomCommandManager&) {
                        // The request itself succeeds, which leaves the absent panel as the only
                        // cause of failure.
                        client.Enqueue(ScriptedReply::Answer(
                            R"({"Result":{"Status":"Success","Message":"","Code":""},"Chapter":1,"EpisodeNum":1})"));
                    }},
        // Every draw answered with a status of no meaning: the lottery gives up once.
        FailingCase{"LotteryNeverAnswered", "SelvoraLottery", "draws in a row were refused", 600,
                    [](http::ScriptedHttpClient& client, CustomCommandManager&) {
                        // A fallback and not a queued reply, since the command draws repeatedly
                        // and needs the same answer for each draw.
                        client.SetFallback(
                            ScriptedReply::Answer(R"({"Result":{"Status":"Busy","Message":"","Code":""}})"));
                    }},
        FailingCase{"CharacterWithoutAvatar", "Selvora\tmito", "no avatar was found in 5 s", 330, Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Selvora::Scripts::Scenario::Testing
