#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client {

// One command of a play-through script (docs/PLAYTHROUGH.md), as read from its line: the verb,
// its words (quoted words unquoted) and the options it may carry. `Text` is the line as written,
// without its comment, for the trace.
struct ScriptCommand {
    enum class Verb {
        WaitScene,      // wait scene NAME
        WaitObject,     // wait object NAME [index N]
        WaitDialog,     // wait dialog TEXT
        WaitClosed,     // wait closed TEXT
        WaitCall,       // wait call PATH
        Tap,            // tap NAME [index N]
        TapPoint,       // tap point X Y
        Press,          // press X Y | press cell COL ROW
        Move,           // move X Y | move cell COL ROW
        Release,        // release X Y | release cell COL ROW
        DragChain,      // drag chain
        Type,           // type TEXT
        AdvanceFrames,  // advance frames N
        AdvanceSeconds, // advance seconds S
        StoreNext,      // store next success|cancelled|declined|failed|duplicate
        VideoNext,      // video next finished|skipped|failed
        ExpectScene,    // expect scene NAME
        ExpectLabel,    // expect label NAME TEXT
        ExpectStored,   // expect stored KEY
        ExpectServer,   // expect server POINTER VALUE
        Milestone,      // milestone NAME
        SeedAccount,    // seed account
        ScenarioRead,   // scenario read on|off
        ScenarioUntil,  // scenario until SCENE [choose LABEL]
        Stop,           // stop
        AdvanceClock,   // advance clock S
        ExpectError,    // expect error TEXT
        ExpectActedOnce,  // expect acted-once PATH
    };

    Verb What = Verb::Stop;
    std::vector<std::string> Words;  // after the verb (and "cell", "point", "frames"...)
    bool Cell = false;               // press/move/release through a board cell
    std::optional<double> Timeout;   // virtual seconds, for the commands that wait
    std::optional<int> Index;        // among objects sharing a name
    bool Twice = false;              // tap: a second finger on the same point the next frame
    std::string Choose;              // scenario until: the menu's label
    std::string Showing;             // tap: only objects with a shown child of this name
    bool Without = false;            // tap: ... or only those without one (`without CHILD`)
    std::string Text;
    std::string File;
    int Line = 0;
};

struct ScriptError {
    std::string File;
    int Line = 0;
    std::string Message;
    std::string Describe() const { return File + ":" + std::to_string(Line) + ": " + Message; }
};

// A script with its includes spliced in, or the errors that kept it from being read.
struct Script {
    std::vector<ScriptCommand> Commands;
    std::vector<ScriptError> Errors;
    bool Ok() const { return Errors.empty(); }
};

// Values for "${NAME}" in the lines; "default NAME VALUE" lines add those not given.
using ScriptValues = std::map<std::string, std::string>;

// Reads one line: nullopt for a blank or comment line, otherwise the command, or `error` set.
// `include` and `default` are not commands: LoadScript handles them (here they are errors).
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, std::string& error);

// Parses a whole text; `file` names it in commands and errors. `include FILE` is read from
// `file`'s folder, at most 16 levels deep and never in a cycle.
Script ParseScript(std::string_view text, const std::filesystem::path& file, ScriptValues values = {});
Script LoadScript(const std::filesystem::path& file, ScriptValues values = {});

// The folder of the scripts that come with the game (content/scripts).
std::filesystem::path ScriptFolder();

}  // namespace qx::client
