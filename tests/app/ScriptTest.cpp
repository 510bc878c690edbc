/*
 * Checks how play scripts are read, from a single line up to whole files with includes. Tables of
 * lines go through ParseScriptLine and ParseScript, pinning the parsed fields and the exact error
 * messages. A fixture with a temporary folder then exercises LoadScript on files that include one
 * another, and the last test loads the game's own scripts from ScriptFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Script.h"

namespace qx::client {
namespace {

using Verb = ScriptCommand::Verb;

// Every line of the game's scripts, and every shape of a command, read as the player reads it.
TEST(ScriptTest, GoodLinesReadAsTheirCommand) {
    // One line and the command it must produce. The defaults mean the option was not written, so a
    // row that omits them also checks that the parser invents no timeout, index, cell flag or
    // choice.
    struct Case {
        std::string Line;
        Verb What;
        std::vector<std::string> Words;
        std::optional<double> Timeout = std::nullopt;
        std::optional<int> Index = std::nullopt;
        bool Cell = false;
        std::string Choose = {};
        std::string Text = {};  // empty: the line itself
    };
    // Quoting is covered in several rows: it keeps a space inside one word, turns a keyword such
    // as timeout into a plain name, and stops # from starting a comment. Numeric arguments stay in
    // Words as written, so 2e2 is not converted.
    const std::vector<Case> cases = {
        {"wait scene Home", Verb::WaitScene, {"Home"}},
        {"wait scene Home timeout 5", Verb::WaitScene, {"Home"}, 5.0},
        {"  wait object ReceiptButton index 2 timeout 0.5  # the third row", Verb::WaitObject, {"ReceiptButton"}, 0.5, 2,
         false, {}, "wait object ReceiptButton index 2 timeout 0.5"},
        {"wait dialog \"報酬を 受け取りました\"", Verb::WaitDialog, {"報酬を 受け取りました"}},
        {"wait closed ログイン", Verb::WaitClosed, {"ログイン"}},
        {"wait call api/users/login timeout 60", Verb::WaitCall, {"api/users/login"}, 60.0},
        {"tap OkButton", Verb::Tap, {"OkButton"}},
        {"tap CharacterButton index 5", Verb::Tap, {"CharacterButton"}, std::nullopt, 5},
        {"tap \"timeout\"", Verb::Tap, {"timeout"}},
        {"tap point 540 960.5", Verb::TapPoint, {"540", "960.5"}},
        {"press 10 20", Verb::Press, {"10", "20"}},
        {"move -4 2e2", Verb::Move, {"-4", "2e2"}},
        {"release 0 0", Verb::Release, {"0", "0"}},
        {"press cell 0 5 timeout 10", Verb::Press, {"0", "5"}, 10.0, std::nullopt, true},
        {"move cell 1 5", Verb::Move, {"1", "5"}, std::nullopt, std::nullopt, true},
        {"release cell 2 5", Verb::Release, {"2", "5"}, std::nullopt, std::nullopt, true},
        {"drag chain", Verb::DragChain, {}},
        {"drag chain timeout 20", Verb::DragChain, {}, 20.0},
        {"tap StaffListRow showing Waiting index 1", Verb::Tap, {"StaffListRow"}, std::nullopt, 1},
        {"type ミカ", Verb::Type, {"ミカ"}},
        {"type \"say \\\"hi\\\" \\\\ #1\"", Verb::Type, {"say \"hi\" \\ #1"}},
        {"advance frames 0", Verb::AdvanceFrames, {"0"}},
        {"advance seconds 3600", Verb::AdvanceSeconds, {"3600"}},
        {"store next declined", Verb::StoreNext, {"declined"}},
        {"video next skipped", Verb::VideoNext, {"skipped"}},
        {"expect scene Home", Verb::ExpectScene, {"Home"}},
        {"expect label MoneyText 25,000", Verb::ExpectLabel, {"MoneyText", "25,000"}},
        {"expect stored UserId", Verb::ExpectStored, {"UserId"}},
        {"expect server /User/TutorialFlg 99", Verb::ExpectServer, {"/User/TutorialFlg", "99"}},
        {"milestone home", Verb::Milestone, {"home"}},
        {"seed account", Verb::SeedAccount, {}},
        {"scenario read on", Verb::ScenarioRead, {"on"}},
        {"scenario until CosBase choose Game_Order timeout 300", Verb::ScenarioUntil, {"CosBase"}, 300.0, std::nullopt,
         false, "Game_Order"},
        {"stop", Verb::Stop, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        std::string error;
        const auto command = ParseScriptLine(c.Line, error);
        // Without a command there is nothing to dereference below, so the case stops here and
        // prints the parser's reason.
        ASSERT_TRUE(command.has_value()) << error;
        EXPECT_EQ(command->What, c.What);
        EXPECT_EQ(command->Words, c.Words);
        EXPECT_EQ(command->Timeout, c.Timeout);
        EXPECT_EQ(command->Index, c.Index);
        EXPECT_EQ(command->Cell, c.Cell);
        EXPECT_EQ(command->Choose, c.Choose);
        // Text drops the indentation and the trailing comment but keeps quotes and escapes as
        // typed, whereas Words holds the unquoted values.
        EXPECT_EQ(command->Text, c.Text.empty() ? c.Line : c.Text);
    }
}

// A script with bad lines: each is reported with its line, the good ones around it still read.
TEST(ScriptTest, BadLinesAreReportedWithTheirLineAndWhy) {
    // A line that must be refused, with the whole message expected for it; the comparison is
    // exact, so rewording a message in the parser means changing it here too.
    struct Case {
        std::string Line;
        std::string Error;
    };
    // This file is never written, because the text is handed to ParseScript directly. The path
    // serves as the name in the errors and as the folder in which `include no-such.play` is looked
    // up.
    const auto file = std::filesystem::temp_directory_path() / "script-test-bad.play";
    const std::vector<Case> cases = {
        {"jump Home", "unknown command 'jump'"},
        {"wait", "'wait' needs more words"},
        {"wait forever", "'wait' cannot be followed by 'forever'"},
        {"wait scene", "wait scene takes 1 word, not 0"},
        {"wait scene Home Title", "wait scene takes 1 word, not 2"},
        {"wait scene Home timeout", "timeout needs a value"},
        {"wait scene Home timeout 0", "timeout takes a number of seconds above 0, not '0'"},
        {"wait scene Home timeout soon", "timeout takes a number of seconds above 0, not 'soon'"},
        {"wait scene Home index 1", "wait scene takes no index"},
        {"tap OkButton index -1", "index takes a whole number from 0, not '-1'"},
        {"tap point 1", "tap point takes 2 words, not 1"},
        {"tap point x 1", "tap point takes a number, not 'x'"},
        {"tap point 1 2 timeout 3", "tap point does not wait: no timeout"},
        {"press cell 1.5 2", "press cell takes a whole number from 0, not '1.5'"},
        {"drag chain 3", "drag chain takes 0 words, not 1"},
        {"tap Row showing", "showing needs a value"},
        {"tap Row showing A without B", "tap takes one of showing and without"},
        {"wait object Row showing Mark", "wait object takes 1 word, not 3"},
        {"advance frames many", "advance frames takes a whole number from 0, not 'many'"},
        {"advance seconds 5 timeout 1", "advance seconds does not wait: no timeout"},
        {"store next refund", "store next takes success, cancelled, declined, failed or duplicate, not 'refund'"},
        {"video next watched", "video next takes finished, skipped or failed, not 'watched'"},
        {"scenario read maybe", "scenario read takes on or off, not 'maybe'"},
        {"expect server User/Money 1", "expect server takes a JSON pointer starting with '/', not 'User/Money'"},
        {"type \"open", "a quoted word is not closed"},
        {"tap ${missing}", "no value for ${missing} (give it with --set or a default line)"},
        {"include", "include takes one file"},
        {"include no-such.play", "cannot read " + (file.parent_path() / "no-such.play").generic_string()},
        {"default pick", "default takes a name and a value"},
    };
    std::string text = "# a header\n\nmilestone start\n";
    // A good `stop` follows each bad line, which shows that reading resumes right after an error.
    for (const Case& c : cases) text += c.Line + "\nstop\n";
    const Script script = ParseScript(text, file);
    ASSERT_EQ(script.Errors.size(), cases.size());
    // The extra command is the opening milestone; each bad line adds an error and no command.
    ASSERT_EQ(script.Commands.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        EXPECT_EQ(script.Errors[i].Line, static_cast<int>(4 + 2 * i));
        EXPECT_EQ(script.Errors[i].Message, cases[i].Error);
        EXPECT_EQ(script.Errors[i].File, file.generic_string());
        // Offset by one because command 0 is the milestone.
        EXPECT_EQ(script.Commands[i + 1].Line, static_cast<int>(5 + 2 * i));
    }
}

// Gives each test real script files in a folder of its own, removed again afterwards.
class ScriptFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("script-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sections");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // script is loaded. An existing file is replaced, which the cycle check relies on.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
};

// Includes are read from the including file's folder, keep their own file and line, and take
// the values given or defaulted before them; a cycle is refused at the line that closes it.
TEST_F(ScriptFilesTest, IncludesSpliceSectionsInPlaceAndRefuseCycles) {
    Write("main.play", "default pick 0\nmilestone begin\ninclude sections/a.play\nstop\n");
    Write("sections/a.play", "# section a\ntap Row index ${pick}\ninclude b.play\n");
    Write("sections/b.play", "wait scene Home\n");
    // The value given here wins over the script's own `default pick 0`, and it reaches the
    // included file as well.
    const Script script = LoadScript(folder / "main.play", {{"pick", "5"}});
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // error list.
    ASSERT_TRUE(script.Ok()) << script.Errors.front().Describe();
    // The milestone, the tap from a.play, the wait from b.play and the stop; `default` and
    // `include` lines leave no command of their own.
    ASSERT_EQ(script.Commands.size(), 4u);
    EXPECT_EQ(script.Commands[1].Text, "tap Row index 5");
    EXPECT_EQ(script.Commands[1].File, (folder / "sections/a.play").generic_string());
    EXPECT_EQ(script.Commands[1].Line, 2);
    EXPECT_EQ(script.Commands[2].Words, std::vector<std::string>{"Home"});
    EXPECT_EQ(script.Commands[3].What, Verb::Stop);
    // With no value given, the default of 0 applies.
    EXPECT_EQ(LoadScript(folder / "main.play").Commands[1].Index, 0);

    Write("sections/b.play", "include a.play\n");
    const Script cycle = LoadScript(folder / "main.play");
    ASSERT_EQ(cycle.Errors.size(), 1u);
    EXPECT_EQ(cycle.Errors[0].Describe(),
              (folder / "sections/b.play").generic_string() + ":1: include " + (folder / "sections/a.play").generic_string() +
                  " includes itself");
}

// The game's own scripts read without an error, and name themselves by their place among them.
TEST(ScriptTest, TheGamesScriptsRead) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ScriptFolder())) {
        if (entry.path().extension() != ".play") continue;
        SCOPED_TRACE(entry.path().string());
        const Script script = LoadScript(entry.path());
        // Reports every error of every script in one run instead of stopping at the first.
        for (const auto& error : script.Errors) ADD_FAILURE() << error.Describe();
        // Scripts under ScriptFolder carry a path relative to it, unlike the temporary files
        // above, which keep their full path.
        for (const auto& command : script.Commands) EXPECT_FALSE(std::filesystem::path(command.File).is_absolute());
    }
    const Script main = LoadScript(ScriptFolder() / "club-visit.play");
    ASSERT_FALSE(main.Commands.empty());
    // The first command of club-visit.play already comes from an included file, and so does the
    // last, so both name the file they were written in rather than the one that was loaded.
    EXPECT_EQ(main.Commands.front().File, "main-job.play");
    EXPECT_EQ(main.Commands.back().File, "sections/club-visit.play");
}

}  // namespace
}  // namespace qx::client
