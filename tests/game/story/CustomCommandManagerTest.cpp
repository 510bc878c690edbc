/*
 * Boots a scenario engine from short tab-separated chapters and checks how custom commands are
 * made, run and waited for. Two registrars sit on the engine's object: TestCommandManager makes
 * the game's command ids and DefaultCustomCommands makes its own, such as DebugLog. A boot parses
 * the rows and asks the registrars for commands; a jump to a label then runs them. The test
 * command logs a line and may hold the scenario until SetCustomInputTrigger is called, so the
 * tests count log lines, look at the shown texts and run frames in between.
 */
#include <gtest/gtest.h>

#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

// A game command that waits the way the game's plain commands do: "WaitCustom" unless the row
// has Text or PageCtrl, and the trigger once its work is done (here: when the test says).
class TestWaitingCommand : public scenario::Command {
public:
    explicit TestWaitingCommand(const scenario::SheetRow& row) : Command(row) {}
    // Only logs and returns. The waiting comes from the extra command id below, not from this
    // method.
    void Run(scenario::PlayEngine&) override { engine::Debug::Log("ran " + row_.ParseCellOptional("Arg1", "")); }
    std::vector<std::string> ExtraCommandIds(const Command* next) const override {
        (void)next;
        // Both cells have to be empty for the wait; a value in either one is enough to leave it
        // out.
        if (row_.IsEmptyCell("Text") && row_.IsEmptyCell("PageCtrl")) return {"WaitCustom"};
        return {};
    }
};

// Makes the waiting test command for "CheckScenario" and "Selvora" ("WaitCustom" then "Text").
class TestCommandManager : public CustomCommandManager {
protected:
    std::unique_ptr<scenario::Command> MakeCommand(std::size_t index, const scenario::SheetRow& row,
                                                   scenario::SettingData& setting) override {
        (void)setting;
        // Counted before the id is compared, so a row counts even when this manager returns null
        // for it.
        ++made;
        if (CommandIds[index] == CommandCheckScenario) return std::make_unique<TestWaitingCommand>(row);
        return nullptr;
    }

public:
    int made = 0;  // commands asked for, one per row of a game id with one set of handlers
};

class CustomCommandManagerTest : public scenario::testing::ScenarioEngineTest {
protected:
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        // Both registrars are in place before a test calls Boot, because the rows are turned into
        // commands during the boot.
        game = play->gameObject().AddComponent<TestCommandManager>();
        play->gameObject().AddComponent<DefaultCustomCommands>();
    }
    int Ran(const std::string& arg) const {
        int n = 0;
        // Adds 1 for each line that matches exactly, so "ran x" is not counted when asking for a
        // longer or shorter argument.
        for (const auto& line : LogLines()) n += line.Text == "ran " + arg;
        return n;
    }
    TestCommandManager* game = nullptr;
};

struct ExtraIdCase {
    const char* name;
    const char* text;
    const char* pageCtrl;
    bool waits;
};

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ExtraIdTest : public CustomCommandManagerTest, public ::testing::WithParamInterface<ExtraIdCase> {};

TEST_P(ExtraIdTest, ARowWithTextOrPageControlGetsNoWait) {
    const ExtraIdCase& c = GetParam();
    // Text is the fifth cell and PageCtrl the sixth, hence the empty cells after Arg1. The "after"
    // row behind it shows whether the scenario moved on.
    Boot(Chapter(std::string("*Go\nCheckScenario\tx\t\t\t") + c.text + "\t" + c.pageCtrl + "\nText\t\t\t\tafter\n"));
    play->JumpScenario("Go");
    RunFrames(1);
    // The command runs once in all four cases; only what happens after it differs.
    EXPECT_EQ(Ran("x"), 1);
    EXPECT_EQ(play->IsWaitingCustomInput(), c.waits);
    // While the wait holds, the following Text row has not been reached and nothing is shown.
    EXPECT_EQ(Texts().empty(), c.waits);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExtraIdTest,
                         ::testing::Values(ExtraIdCase{"BothEmpty", "", "", true},
                                           ExtraIdCase{"WithText", "line", "", false},
                                           ExtraIdCase{"WithPageCtrl", "", "Input", false},
                                           ExtraIdCase{"WithBoth", "line", "Next", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomCommandManagerTest, ATriggerPulseWithNoWaitPendingIsLostAndTheWaitEndsOnTheNextPulse) {
    Boot(Chapter("*Go\nText\t\t\t\thi\nCheckScenario\tx\nText\t\t\t\tafter\n"));
    play->JumpScenario("Go");
    RunFrames(1);
    play->SetCustomInputTrigger();  // no wait pending: lost
    // The taps take the scenario past the "hi" text to the waiting command. If the earlier pulse
    // had been kept, the wait would end here at once and "after" would be the second text.
    events->Tap(*inputObject);
    events->Tap(*inputObject);
    RunFrames(3);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_EQ(Texts().size(), 1u);
    RunFrames(3);
    EXPECT_TRUE(play->IsWaitingCustomInput());  // still holds, frames later
    play->SetCustomInputTrigger();
    RunFrames(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Texts().back(), ":after");
}

TEST_F(CustomCommandManagerTest, IdsAreExactAndCaseSensitiveAndBothRegistrarsMakeOnlyTheirOwn) {
    // The valid CheckScenario row has a Text cell, so it adds no wait and the run goes on to the
    // rows behind it.
    Boot(Chapter("*Go\nDebugLog\t\t\t\tfrom the default registrar\nCheckScenario\tgame\tx\tx\tline\n"
                 "checkscenario\tlower\nCHECKSCENARIO\tupper\nText\t\t\t\tend\n"));
    // Both messages are there before the jump: an unknown id is reported while the chapter is
    // parsed, not when its row would run.
    EXPECT_TRUE(LogContains("no command has the id \"checkscenario\""));
    EXPECT_TRUE(LogContains("no command has the id \"CHECKSCENARIO\""));
    play->JumpScenario("Go");
    RunFrames(1);
    EXPECT_TRUE(LogContains("from the default registrar"));
    EXPECT_EQ(Ran("game"), 1);
    EXPECT_EQ(Ran("lower") + Ran("upper"), 0);

    // Each registrar is now called directly with an id that belongs to the other. It declines by
    // leaving the result null, which leaves the id to the other handler.
    std::unique_ptr<scenario::Command> out;
    const auto sheet = std::make_shared<const scenario::Sheet>("S", std::vector<std::string>{"Command", "Text"});
    DefaultCustomCommands::CreateCustomCommand("CheckScenario", scenario::SheetRow(sheet, 0, {"CheckScenario", "t"}),
                                               play->GetSettingData(), out);
    EXPECT_EQ(out, nullptr);
    game->CreateCustomCommand("DebugLog", scenario::SheetRow(sheet, 0, {"DebugLog", "t"}), play->GetSettingData(), out);
    EXPECT_EQ(out, nullptr);
}

TEST_F(CustomCommandManagerTest, ARebootedEngineParsesWithOneSetOfHandlers) {
    const std::string chapter = Chapter("*Go\nCheckScenario\tx\nText\t\t\t\tafter\n");
    for (int boot = 1; boot <= 5; ++boot) {
        // Reset for each boot, so the count covers one parse. A handler left from the boot before
        // would raise the handler count above 2 and ask for the single CheckScenario row again.
        game->made = 0;
        Boot(chapter);
        EXPECT_EQ(play->Parser().HandlerCount(), 2u) << "boot " << boot;
        EXPECT_EQ(game->made, 1) << "boot " << boot;
    }
    // A registrar gone before the next boot takes its handler with it.
    engine::DestroyImmediate(play->gameObject().GetComponent<DefaultCustomCommands>());
    Boot(chapter);
    EXPECT_EQ(play->Parser().HandlerCount(), 1u);
}

TEST_F(CustomCommandManagerTest, TheSelectionCallbackLogsTheChosenJumpLabel) {
    game->BindSelection(play->GetSelection());
    Boot(Chapter("*Menu\nSelection\tGame_Order\t\t\tOrder\n*Game_Order\nText\t\t\t\tok\n"));
    play->JumpScenario("Menu");
    RunFrames(1);
    // Drops the lines of the boot and the jump, so the last line can only come from the tap.
    ClearLog();
    ASSERT_EQ(play->GetSelection().Buttons().size(), 1u);
    events->Tap(*play->GetSelection().Buttons()[0]);
    ASSERT_FALSE(LogLines().empty());
    // The label is logged without the star that marks it in the sheet.
    EXPECT_EQ(LogLines().back().Text, "Game_Order");
}

TEST_F(CustomCommandManagerTest, DebugLogWithoutItsTextColumnIsARowError) {
    // This sheet brings its own heading row, with Command and Arg1 only. DebugLog is the second
    // row below the headings, which matches the row number in the message, and the error appears
    // at boot without a jump.
    const std::string text = "#Chapter\tT\n#Sheet\tNoText\nCommand\tArg1\n*Go\nDebugLog\tx\n";
    Boot(text);
    EXPECT_TRUE(LogContains("NoText row 2: the sheet has no column Text"));
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
