/*
 * Plays small tab-separated chapters on a whole scenario engine and checks what a player would
 * notice: lines shown, taps taken, jumps made, and errors logged. A chapter's text is parsed into
 * sheets of rows, booting turns the rows into commands, and `JumpScenario` picks the label from
 * which the following frames run them until one has to wait. Besides lines and choices, the tests
 * cover parameters, end listeners and custom waits that end early, late or by an exception. The
 * `ChapterDataTest` cases need no engine and check the parser alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/scenario/commands/EngineCommands.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace scenario::testing {
namespace {

using Kind = PlayEvent::Kind;

// Has no behaviour of its own. Only its lifetime matters, as the owner to which an end listener is
// tied.
class ScreenOwner : public engine::Component {};

TEST_F(ScenarioEngineTest, ALineTypesOutThenWaitsForATapOnTheInputObjectAndNotWhileItIsInactive) {
    // 30 characters a second: "Hello" types out in 10 frames.
    Boot(Chapter("*Start\nText\tAki\t\t\tHello\nText\t\t\t\tBye\n"));
    play->JumpScenario("Start");
    // The first frame runs the row and starts the typing. The ten after it cover five characters
    // at two frames each.
    RunFrames(1);
    EXPECT_TRUE(play->GetPage().IsTyping());
    EXPECT_EQ(play->GetPage().CharacterLabel(), "Aki");
    RunFrames(10);
    EXPECT_FALSE(play->GetPage().IsTyping());
    EXPECT_TRUE(play->GetPage().IsWaitingInput());
    EXPECT_EQ(play->GetPage().ShownText(), "Hello");

    inputObject->SetActive(false);
    // Neither the tap nor the five frames that follow may move the scenario on, so the list still
    // ends with "Hello".
    EXPECT_FALSE(events->Tap(*inputObject).reached());
    RunFrames(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Aki:Hello"}));

    inputObject->SetActive(true);
    EXPECT_TRUE(events->Tap(*inputObject).reached());
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Aki:Hello", ":Bye"}));
    // A tap while typing completes the line; the next one ends the scenario.
    events->Tap(*inputObject);
    // Read without running a frame: the tap itself completes the text, and the line still waits
    // for its own tap.
    EXPECT_EQ(play->GetPage().ShownText(), "Bye");
    events->Tap(*inputObject);
    RunFrames(1);
    EXPECT_TRUE(play->IsEndScenario());
    EXPECT_EQ(play->GetPage().CurrentData(), nullptr);
}

TEST_F(ScenarioEngineTest, LabelJumpsDuringAndOutsidePlayback) {
    Boot(Chapter("*A\nJump\tB\n*Skipped\nText\t\t\t\tnever\n*B\nText\t\t\t\tat B\tNext\nEndScenario\n*C\nText\t\t\t\tat C\n"));
    EXPECT_TRUE(play->IsEndScenario());
    EXPECT_EQ(play->GetPage().CurrentData(), nullptr);
    // An unknown label is refused. It also leaves no jump event, as the list at the end of the
    // test shows.
    EXPECT_FALSE(play->JumpScenario("Missing"));
    play->JumpScenario("A");
    // No tap is sent, yet the end is reached: the line at B carries "Next" in the column after its
    // text and so does not wait. Its four characters take about eight of the twenty frames.
    RunFrames(20);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":at B"}));
    EXPECT_TRUE(play->IsEndScenario());

    play->JumpScenario("C");
    RunFrames(1);
    // The line at C has no "Next" and still holds the page, so the jump that follows really
    // interrupts playback.
    ASSERT_NE(play->GetPage().CurrentData(), nullptr);
    play->JumpScenario("B");  // during playback
    RunFrames(20);
    EXPECT_EQ(Texts().back(), ":at B");
    EXPECT_TRUE(play->IsEndScenario());
    std::vector<std::string> jumps;
    for (const PlayEvent& e : play->Record())
        if (e.What == Kind::Jump) jumps.push_back(e.Text);
    // The first B comes from the `Jump` row and the others from calls, so both ways of jumping are
    // recorded alike.
    EXPECT_EQ(jumps, (std::vector<std::string>{"A", "B", "C", "B"}));
}

TEST_F(ScenarioEngineTest, ParametersOfEachKindSetIfDeclaredTablesAndConditionalJumps) {
    // The second argument lists the parameters as label, type, value and count. The count of 3 on
    // `GameTalkTbl.SelectLabel` makes it a table, whose entries are addressed by an index in
    // brackets.
    Boot(Chapter("*Go\nParam\tcount\t3\nJumpIf\tcount\t3\tThree\nText\t\t\t\tnot three\n*Three\nText\t\t\t\tthree\n",
                 "player_name\tString\tYou\ncount\tInt\t0\nIsTutorialCompleted\tBool\tfalse\nGameTalkTbl.SelectLabel\tString\t\t3\n"));
    Parameters& p = play->GetParam();
    EXPECT_EQ(p.GetParameterString("player_name"), "You");
    p.SetParameterInt("count", 7);
    EXPECT_EQ(p.GetParameterString("count"), "7");
    p.SetParameterString("count", "x");  // refused: not a number
    EXPECT_EQ(p.GetParameterInt("count"), 7);
    p.SetParameterBoolean("IsTutorialCompleted", true);
    EXPECT_TRUE(p.GetParameterBoolean("IsTutorialCompleted"));

    EXPECT_TRUE(p.TrySetParameter("GameTalkTbl[2].SelectLabel", std::string("Hair")));
    EXPECT_EQ(p.GetParameterString("GameTalkTbl[2].SelectLabel"), "Hair");
    // Index 3 is the last entry for a count of 3. Setting index 4 fails, and the attempt does not
    // declare it either.
    EXPECT_TRUE(p.IsDeclared("GameTalkTbl[3].SelectLabel"));
    EXPECT_FALSE(p.TrySetParameter("GameTalkTbl[4].SelectLabel", std::string("No")));
    EXPECT_FALSE(p.IsDeclared("GameTalkTbl[4].SelectLabel"));

    // The code above left `count` at 7. The `Param` row sets it to 3 during playback, which is why
    // the conditional jump is taken and "not three" is skipped.
    play->JumpScenario("Go");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":three"}));
}

TEST_F(ScenarioEngineTest, AChoiceTappedOnItsButtonJumpsToItsLabelAndRaisesTheSelectionEvent) {
    Boot(Chapter("*Menu\nSelection\tGame_Order\t\t\tOrder\nSelection\tGame_Talk\t\t\tTalk\n"
                 "*Game_Order\nText\t\t\t\tordering\n*Game_Talk\nText\t\t\t\ttalking\n"));
    std::string chosen;
    auto connection = play->GetSelection().OnSelected().Connect(
        [&](SelectionManager& s) { chosen = s.Selected()->JumpLabel; });
    play->JumpScenario("Menu");
    RunFrames(1);
    // The two neighbouring rows form one choice, with the buttons in row order, so index 1 is
    // "Talk".
    const auto buttons = play->GetSelection().Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(events->Tap(*buttons[1]).reached());
    // The event is raised within the tap, before any frame runs. The jump to the label shows only
    // after the next frame.
    EXPECT_EQ(chosen, "Game_Talk");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":talking"}));
    EXPECT_TRUE(play->GetSelection().Buttons().empty());
}

TEST_F(ScenarioEngineTest, TheEndEventReachesLiveOwnersOnlyAndClearOnEndClearsTheScreen) {
    Boot(Chapter("*A\nCharacter\tAki\tsmile\nEndScenario\n"));
    engine::GameObject& kept = engine::GameObject::Create("Kept");
    engine::GameObject& gone = engine::GameObject::Create("Gone");
    int keptCalls = 0, goneCalls = 0;
    play->GetPlayer().AddEndScenarioListener(*kept.AddComponent<ScreenOwner>(),
                                             [&](ScenarioPlayer&) { ++keptCalls; });
    play->GetPlayer().AddEndScenarioListener(*gone.AddComponent<ScreenOwner>(),
                                             [&](ScenarioPlayer&) { ++goneCalls; });
    // Destroys the object at once, without waiting for a frame, so its listener's owner is already
    // gone when the scenario starts.
    engine::DestroyImmediate(&gone);
    play->JumpScenario("A");
    RunFrames(1);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
    // The listener of the destroyed owner is not merely skipped; it no longer counts.
    EXPECT_EQ(play->GetPlayer().EndScenarioListenerCount(), 1u);
    // Reaching the end leaves the character on the screen. Only the explicit `ClearOnEnd` removes
    // it.
    EXPECT_EQ(play->GetGraphic().Shown().size(), 1u);
    play->ClearOnEnd();
    EXPECT_TRUE(play->GetGraphic().Shown().empty());
}

TEST_F(ScenarioEngineTest, ARowWithoutItsRequiredColumnIsAParseErrorOfThatRow) {
    // The sheet has just the columns Command and Text, so `Jump` has nowhere to read its target
    // from. The header is not counted: the label is row 1 and the jump row 2.
    const std::string text =
        "#Chapter\tTest\n#Sheet\tNoArgs\nCommand\tText\n*A\nJump\t\nText\tkept\n";
    Boot(text);
    // The error is there before any jump, so it comes from booting. The faulty row is left out and
    // the rest of the sheet plays.
    EXPECT_TRUE(LogContains("NoArgs row 2: the sheet has no column Arg1"));
    play->JumpScenario("A");
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":kept"}));
}

TEST(ChapterDataTest, MalformedChapterFilesNameTheLine) {
    EXPECT_FALSE(ChapterData::IsChapterText("Command\tArg1\n"));
    // Here a row comes before any `#Sheet` line. In the next text the parameter has the type
    // Float, which is not accepted.
    EXPECT_THROW(ChapterData::Parse("#Chapter\tX\nText\ta\n"), lang::FormatException);
    EXPECT_THROW(ChapterData::Parse("#Chapter\tX\n#Params\nLabel\tType\nn\tFloat\n"), lang::FormatException);
}

TEST_F(ScenarioEngineTest, SystemTextsHaveTheEngineDefaultsAndTheCountFormat) {
    LanguageManager& language = LanguageManager::Current();
    // The table is valid but has no texts, so the system text below can only come from the
    // built-in default.
    language.LoadTable(R"({"Languages": ["Japanese"], "Texts": {}})");
    EXPECT_EQ(language.FormatDownloadCount(1, 3), "1/3");
    EXPECT_EQ(language.LocalizeSystemText(LanguageManager::SystemText::DownloadFinished), "ダウンロード完了");
}


// Test commands that hold the scenario through the custom wait, as the game's waiting commands do.
class WaitingCommand : public Command {
public:
    // Says how the custom wait is ended: inside `Run`, by one of two exceptions, or by the test
    // later on. The last way ends a wait that the row never asked for.
    enum class Way { EndsInRun, Throws, ThrowsAnything, EndsLater, EndsInRunWithoutWait };
    WaitingCommand(const SheetRow& row, Way way, PlayEngine** later) : Command(row), way_(way), later_(later) {}
    // In the first way the end is signalled before the engine has reached the wait that follows
    // this command, so the engine has to remember it until then.
    void Run(PlayEngine& engine) override {
        switch (way_) {
            case Way::EndsInRun:
            case Way::EndsInRunWithoutWait: engine.SetCustomInputTrigger(); break;
            case Way::Throws: throw std::runtime_error("no template UI/Missing");
            // An int has no message to log and is not caught as a `std::exception`, so the engine
            // needs a handler for anything thrown.
            case Way::ThrowsAnything: throw 42;
            // Hands the engine to the test through the registrar's `later` field, which then shows
            // that the row has run.
            case Way::EndsLater: *later_ = &engine; break;
        }
    }
    // Asks for a custom wait to be placed behind this command. Returning nothing makes a row that
    // goes straight on to the next one.
    std::vector<std::string> ExtraCommandIds(const Command*) const override {
        if (way_ == Way::EndsInRunWithoutWait) return {};
        return {std::string(CommandId::WaitCustom)};
    }

private:
    Way way_;
    PlayEngine** later_;
};

class WaitingCommands : public CustomCommandRegistrar {
public:
    // Filled by an `EndsLater` row when it runs. The commands write through its address, so this
    // component has to outlive them.
    PlayEngine* later = nullptr;
    void OnBootInit(PlayEngine& engine) override {
        engine.Parser().AddCreateCustomCommandFromId(
            [this](const std::string& id, const SheetRow& row, SettingData&, std::unique_ptr<Command>& command) {
                using Way = WaitingCommand::Way;
                // An id that is not in the map leaves `command` untouched, so all other rows are
                // made in the usual way.
                static const std::map<std::string, Way, std::less<>> ways{
                    {"EndsInRun", Way::EndsInRun}, {"Throws", Way::Throws}, {"ThrowsAnything", Way::ThrowsAnything},
                    {"EndsLater", Way::EndsLater}, {"EndsInRunWithoutWait", Way::EndsInRunWithoutWait}};
                if (const auto way = ways.find(id); way != ways.end())
                    command = std::make_unique<WaitingCommand>(row, way->second, &later);
            });
    }
};

class WaitEndTest : public ScenarioEngineTest {
protected:
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        // The registrar is created before the tests boot, because booting is when `OnBootInit`
        // adds its creator.
        commands = engine::GameObject::Create("Commands").AddComponent<WaitingCommands>();
    }
    int LoopWarnings() const {
        int count = 0;
        for (const std::string& line : LogTexts(engine::LogType::Warning))
            count += line.find("rows ran in one frame without a wait") != std::string::npos;
        return count;
    }
    WaitingCommands* commands = nullptr;
};

TEST_F(WaitEndTest, AWaitEndedOrFailedInItsOwnRunStepEndsWhenTheEngineReachesItAndIsLoggedOnce) {
    struct Case {
        const char* command;
        const char* logged;  // the one error line, or empty for none
    };
    // The label is row 1, so the command is row 2. The int has no text to report, which is why its
    // message stops after the colon and is compared only by its beginning.
    for (const Case& c : {Case{"EndsInRun", ""}, Case{"Throws", "Main row 2: the command: no template UI/Missing"},
                          Case{"ThrowsAnything", "Main row 2: the command: "}}) {
        SCOPED_TRACE(c.command);
        ClearLog();
        // `Texts()` keeps growing over the three boots. Remembering the length lets each case look
        // at its own lines only.
        const std::size_t from = Texts().size();
        Boot(Chapter("*Start\n" + std::string(c.command) + "\nText\t\t\t\tafter\n"));
        play->JumpScenario("Start");
        RunFrames(1);
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(from), texts.end()),
                  (std::vector<std::string>{":after"}))
            << "the scenario goes on to the next row";
        EXPECT_FALSE(play->IsWaitingCustomInput());
        const std::vector<std::string> errors = LogTexts(engine::LogType::Error);
        if (*c.logged == 0) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors[0].starts_with(c.logged)) << errors[0];
        }
    }
}

TEST_F(WaitEndTest, AnEndSetOnceTheRowHasGoneOnFallsOnNothing) {
    // A row that holds nothing ends "its wait" in its run step: the sheet's own wait after it stays.
    Boot(Chapter("*Start\nEndsInRunWithoutWait\nWaitCustom\nText\t\t\t\tafter\n"));
    play->JumpScenario("Start");
    // Several frames pass, so an end wrongly kept from the first row would have released the
    // `WaitCustom` row and shown "after".
    RunFrames(3);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_TRUE(Texts().empty());

    // A row whose wait has ended: its late end, while a line waits for its tap, does not end the
    // next row's wait.
    Boot(Chapter("*Start\nEndsLater\nText\t\t\t\tmid\nEndsLater\nText\t\t\t\tafter\n"));
    play->JumpScenario("Start");
    // One frame runs the first row, which stores the engine and then waits. The end sent next is
    // in time and belongs to that wait.
    RunFrames(1);
    PlayEngine* first = commands->later;
    ASSERT_NE(first, nullptr);
    first->SetCustomInputTrigger();
    // Long enough for "mid" to type out and stand waiting for its tap.
    RunFrames(20);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":mid"}));
    // Sent while no custom wait is open. If it were remembered, the second `EndsLater` row would
    // run through after the tap instead of waiting.
    first->SetCustomInputTrigger();
    events->Tap(*inputObject);
    RunFrames(3);
    EXPECT_TRUE(play->IsWaitingCustomInput()) << "the second row waits";
    EXPECT_EQ(Texts(), (std::vector<std::string>{":mid"}));
    // The same call now meets an open wait, and the next frame shows "after".
    play->SetCustomInputTrigger();
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":mid", ":after"}));
}

TEST_F(WaitEndTest, AJumpLoopRunsABoundedNumberOfRowsAFrameKeepsTheLatestEventsAndLogsOnce) {
    Boot(Chapter("*Loop\nJump\t*Loop\n"));
    play->JumpScenario("Loop");
    // The loop has no wait in it, so a frame returns only because the engine limits the rows it
    // runs at once.
    RunFrames(30);
    EXPECT_FALSE(play->IsEndScenario());
    // The record is full after these frames. Its last event is still a jump, so the oldest events
    // give way to new ones.
    EXPECT_EQ(play->Record().size(), PlayEngine::MaxRecordEvents);
    EXPECT_EQ(play->Record().back().What, Kind::Jump);
    EXPECT_EQ(LoopWarnings(), 1);

    // A frame that reaches a wait ends the run of rows; the next loop logs again.
    Boot(Chapter("*Loop\nJumpIf\tdone\ttrue\t*Out\nJump\t*Loop\n*Out\nText\t\t\t\tout\n", "done\tBool\tfalse\t\n"));
    play->JumpScenario("Loop");
    // Drops the warning of the first loop, so the count at the end covers the second loop alone.
    ClearLog();
    RunFrames(2);
    // On the next pass `JumpIf` finds `done` true and leaves for the line at `Out`, whose wait
    // ends the loop.
    play->GetParam().SetParameterBoolean("done", true);
    RunFrames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{":out"}));
    EXPECT_EQ(LoopWarnings(), 1);
}

TEST(ChapterDataTest, LinesEndInLfCrLfOrCrAlike) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        // The empty string gives a blank line between the two rows. It must not become a row,
        // hence the size of 2 and "two" at index 1.
        for (const char* line : {"#Chapter\tX", "#Sheet\tMain", "Command\tText", "\tone", "", "\ttwo", "#Params",
                                 "Label\tType\tValue\tCount", "n\tInt\t1\t"})
            text += std::string(line) + end;
        const ChapterData chapter = ChapterData::Parse(text);
        // Prints the line end as a number, since the character itself would be invisible: 10 for
        // the first case, 13 for the other two.
        ASSERT_EQ(chapter.Sheets.size(), 1u) << "line end " << static_cast<int>(end[0]);
        ASSERT_EQ(chapter.Sheets[0].Rows.size(), 2u);
        EXPECT_EQ(chapter.Sheets[0].Rows[1].ParseCell("Text"), "two");
        EXPECT_EQ(chapter.Parameters.size(), 1u);
    }
}

TEST(ChapterDataTest, CellsReadUnescapedWhateverStandsBesideThem) {
    // Each escape shortens its cell where it lies: the cells after it must still read whole.
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // The header has three columns, so shorter rows are filled up with empty cells, while a fourth
    // cell is kept. A backslash before a real tab puts the tab into the cell instead of splitting
    // there, before an unknown letter it leaves just the letter, and at the end of the line it
    // stays.
    const std::vector<Case> cases = {
        {"a\\tb\tc", {"a\tb", "c", ""}},
        {"\\n\\n\tx\\\\y\t\\", {"\n\n", "x\\y", "\\"}},
        {"\\q\t\\\t", {"q", "\t", ""}},
        {"first\t\tthird\tfourth", {"first", "", "third", "fourth"}},
        {"only", {"only", "", ""}},
        {"\t\\tlead", {"", "\tlead", ""}},
    };
    std::string text = "#Chapter\tX\n#Sheet\tMain\nCommand\tArg1\tText\n// a comment \\t stays out\n";
    for (const Case& c : cases) text += std::string(c.line) + "\n";
    const ChapterData chapter = ChapterData::Parse(text);
    ASSERT_EQ(chapter.Sheets.size(), 1u);
    ASSERT_EQ(chapter.Sheets[0].Rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SheetRow& row = chapter.Sheets[0].Rows[i];
        EXPECT_EQ(row.Cells(), cases[i].cells) << cases[i].line;
        // The `//` line between the header and the rows takes no index, so the first case is row
        // 0.
        EXPECT_EQ(row.RowIndex(), static_cast<std::int32_t>(i));
    }
}

TEST(ChapterDataTest, ARowOutlivesItsChapterAndANewCellStaysWithTheRowItWasSetOn) {
    // Filled inside the block and read after it, when the chapter it was copied from has been
    // destroyed.
    std::optional<SheetRow> copy;
    {
        const ChapterData chapter =
            ChapterData::Parse("#Chapter\tX\n#Sheet\tMain\nCommand\tArg1\tText\nText\tA\tone\nText\tB\ttwo\n");
        copy.emplace(chapter.Sheets[0].Rows[0]);
        SheetRow edited = chapter.Sheets[0].Rows[0];
        edited.SetCell("Text", "changed");
        // Setting a column the sheet does not have changes nothing, as the three cells compared
        // next show.
        edited.SetCell("Missing", "ignored");
        EXPECT_EQ(edited.Cells(), (std::vector<std::string>{"Text", "A", "changed"}));
        EXPECT_EQ(chapter.Sheets[0].Rows[0].ParseCell("Text"), "one");
        EXPECT_EQ(chapter.Sheets[0].Rows[1].ParseCell("Text"), "two");
        edited.ReplaceCells({"Jump"});
        // The replaced row is filled up to the sheet's three columns again, so reading "Text"
        // finds an empty cell rather than none.
        EXPECT_EQ(edited.Cells(), (std::vector<std::string>{"Jump", "", ""}));
        EXPECT_TRUE(edited.IsEmptyCell("Text"));
        EXPECT_EQ(chapter.Sheets[0].Rows[0].ParseCellOptional("Arg1", "-"), "A");
    }
    EXPECT_EQ(copy->ParseCell("Text"), "one");
    // The index counts from 0 but the description counts from 1, so the first row reads as row 1.
    EXPECT_EQ(copy->Describe("why"), "Main row 1: why");
    EXPECT_THROW(copy->ParseCell("Missing"), RowParseException);
}

TEST(ChapterDataTest, ATableCountAboveTheBoundIsAMalformedRow) {
    const auto parse = [](const std::string& count) {
        // The parameter row is the fourth line of this text, which is the number the error has to
        // name.
        return ChapterData::Parse("#Chapter\tX\n#Params\nLabel\tType\tValue\tCount\nT.f\tInt\t0\t" + count + "\n");
    };
    // The bound itself is still allowed; one more is the first count refused.
    EXPECT_EQ(parse(std::to_string(ParameterDeclaration::MaxCount)).Parameters.at(0).Count,
              ParameterDeclaration::MaxCount);
    // The last value is one more than a 32-bit signed integer can hold. It must end in the same
    // `FormatException` as the others, not in a different conversion error.
    for (const std::string& count : {std::to_string(ParameterDeclaration::MaxCount + 1), std::string("1000000"),
                                    std::string("2147483647"), std::string("2147483648")}) {
        try {
            parse(count);
            ADD_FAILURE() << count << " was read";
        } catch (const lang::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ScenarioEngineTest, ATableDeclaredBeyondTheBoundIsRefusedAndTheTopCountDeclaresEveryEntry) {
    Parameters parameters;
    // Declared directly, without the parser and its check, so `Declare` has to apply the bound
    // itself. The refusal is complete: not even entry 1 exists afterwards.
    parameters.Declare({"T.f", "Int", "7", 2147483647});
    EXPECT_FALSE(parameters.IsDeclared("T[1].f"));
    EXPECT_TRUE(LogContains("T.f declares 2147483647 entries"));
    parameters.Declare({"U.f", "Int", "7", ParameterDeclaration::MaxCount});
    // Entries count from 1, so the highest index equals the count, and it starts with the declared
    // value 7.
    EXPECT_EQ(parameters.GetParameterInt("U[" + std::to_string(ParameterDeclaration::MaxCount) + "].f"), 7);
    EXPECT_FALSE(parameters.IsDeclared("U[" + std::to_string(ParameterDeclaration::MaxCount + 1) + "].f"));
}

}  // namespace
}  // namespace scenario::testing
