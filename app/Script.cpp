/*
 * Reads script text into a list of commands and a list of errors. LoadScript reads the file and
 * hands its text to ParseScript, which runs a Reader over it line by line: the comment is cut,
 * values are put in, `include` and `default` are dealt with on the spot, and any other line goes
 * to ParseScriptLine, which checks it against the kShapes table. Included files go through the
 * same Reader, so commands, errors, values and the chain of open files are shared. A bad line adds
 * an error and reading goes on, so one pass can show several mistakes.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "platform/assets/CatalogSettings.h"

namespace qx::client {

namespace {

using Verb = ScriptCommand::Verb;

// Compared with the number of files open at once, the outermost script among them.
constexpr int kDeepestInclude = 16;

// Quoted is kept because a quoted word is plain text: it is not matched as a verb, a directive or
// an option, so an object named "timeout" can still be tapped.
struct Word {
    std::string Text;
    bool Quoted = false;
};

// Words split at blanks; a word opened by '"' runs to its closing quote (\" and \\ inside), and
// '#' outside quotes at the start of a word ends the line.
bool Split(std::string_view line, std::vector<Word>& words, std::string& error, std::size_t* end = nullptr) {
    // `end` is left just past the last word, so the comment and trailing blanks fall outside it:
    // `tap "Shop" # x` gives 10. A line without words gives 0. Words are appended, so a caller
    // that reuses the vector clears it first.
    std::size_t i = 0;
    if (end != nullptr) *end = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word may start, so "a#b" stays one word. A closing quote ends its
        // word without a blank, so a '#' right after it starts a comment too.
        if (c == '#') break;
        Word word;
        if (c == '"') {
            word.Quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.Text += line[i++];
                    continue;
                }
                word.Text += d;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word.Text += line[i++];
        }
        words.push_back(std::move(word));
        if (end != nullptr) *end = i;
    }
    return true;
}

// The whole text must be used up, so "5s" fails. from_chars also accepts "inf" and "nan", which
// the isfinite test turns away.
bool Number(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// "1.5" stops at the dot and fails the end test, and a value too large for int fails with an error
// code. Negative numbers pass, so callers test the sign themselves.
bool Whole(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// What each command takes after its verb words: the count of positional words, their kinds and
// the options it allows.
struct Shape {
    std::string_view Verb1, Verb2;  // "wait" "scene"; Verb2 empty when the verb is one word
    ScriptCommand::Verb What;
    int Words;
    std::string_view Kinds;  // per word: 't' text, 'n' number, 'w' whole number
    bool Waits;              // takes `timeout S`
    bool Indexed;            // takes `index N`
};

// The first matching row wins, so a two-word form must stand above the one-word form of the same
// verb. With "tap" above "tap point", `tap point 3 4` would be read as a tap with three words.
// Kinds needs one letter for each of the row's Words, since ParseScriptLine indexes it by word.
constexpr Shape kShapes[] = {
    {"wait", "scene", Verb::WaitScene, 1, "t", true, false},
    {"wait", "object", Verb::WaitObject, 1, "t", true, true},
    {"wait", "dialog", Verb::WaitDialog, 1, "t", true, false},
    {"wait", "closed", Verb::WaitClosed, 1, "t", true, false},
    {"wait", "call", Verb::WaitCall, 1, "t", true, false},
    {"tap", "point", Verb::TapPoint, 2, "nn", false, false},
    {"tap", "", Verb::Tap, 1, "t", true, true},
    {"press", "cell", Verb::Press, 2, "ww", true, false},
    {"move", "cell", Verb::Move, 2, "ww", true, false},
    {"release", "cell", Verb::Release, 2, "ww", true, false},
    {"press", "", Verb::Press, 2, "nn", false, false},
    {"move", "", Verb::Move, 2, "nn", false, false},
    {"release", "", Verb::Release, 2, "nn", false, false},
    {"drag", "chain", Verb::DragChain, 0, "", true, false},
    {"type", "", Verb::Type, 1, "t", true, false},
    {"advance", "frames", Verb::AdvanceFrames, 1, "w", false, false},
    {"advance", "seconds", Verb::AdvanceSeconds, 1, "n", false, false},
    {"store", "next", Verb::StoreNext, 1, "t", false, false},
    {"video", "next", Verb::VideoNext, 1, "t", false, false},
    {"expect", "scene", Verb::ExpectScene, 1, "t", false, false},
    {"expect", "label", Verb::ExpectLabel, 2, "tt", false, false},
    {"expect", "stored", Verb::ExpectStored, 1, "t", false, false},
    {"expect", "server", Verb::ExpectServer, 2, "tt", false, false},
    {"milestone", "", Verb::Milestone, 1, "t", false, false},
    {"seed", "account", Verb::SeedAccount, 0, "", false, false},
    {"scenario", "read", Verb::ScenarioRead, 1, "t", false, false},
    {"scenario", "until", Verb::ScenarioUntil, 1, "t", true, false},
    {"stop", "", Verb::Stop, 0, "", false, false},
    {"advance", "clock", Verb::AdvanceClock, 1, "n", false, false},
    {"expect", "error", Verb::ExpectError, 1, "t", false, false},
    {"expect", "acted-once", Verb::ExpectActedOnce, 1, "t", false, false},
};

const std::set<std::string_view> kStoreOutcomes = {"success", "cancelled", "declined", "failed", "duplicate"};
const std::set<std::string_view> kVideoOutcomes = {"finished", "skipped", "failed"};

std::string Plain(std::string_view line) {
    std::string text(line);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The name a script file goes by in commands, errors and the trace: relative to the game's
// scripts when it is one of them, so that no machine's folder shows.
std::string DisplayName(const std::filesystem::path& file) {
    std::error_code ec;
    const auto folder = std::filesystem::weakly_canonical(ScriptFolder(), ec);
    const auto path = std::filesystem::weakly_canonical(file, ec);
    const auto relative = path.lexically_relative(folder);
    // A path outside the folder comes out starting with "..", and one that cannot be related comes
    // out empty. Both keep the name as given. A file b.txt in the subfolder a of the scripts
    // becomes "a/b.txt".
    if (!ec && !relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.generic_string();
}

// "${NAME}" replaced by its value; an unknown name is an error.
bool Substitute(std::string& line, const ScriptValues& values, std::string& error) {
    for (std::size_t at = line.find("${"); at != std::string::npos; at = line.find("${", at)) {
        const auto end = line.find('}', at);
        if (end == std::string::npos) {
            error = "'${' without its '}'";
            return false;
        }
        const std::string name = line.substr(at + 2, end - at - 2);
        const auto found = values.find(name);
        if (found == values.end()) {
            error = "no value for ${" + name + "} (give it with --set or a default line)";
            return false;
        }
        line.replace(at, end - at + 1, found->second);
        // Steps over the value just put in, so a "${" inside a value is not replaced in turn and
        // the loop comes to an end. In "tap ${X}" with X as Shop, four characters from 4 are
        // replaced and the search goes on at 8.
        at += found->second.size();
    }
    return true;
}

// State for one script with all its includes. Because values is shared, a `default` in an included
// file also holds for the lines after the include.
struct Reader {
    ScriptValues values;
    std::vector<std::filesystem::path> including;  // the files being read, outermost first
    Script script;

    void Read(std::string_view text, const std::filesystem::path& file) {
        const std::string name = DisplayName(file);
        std::istringstream lines{std::string(text)};
        std::string raw;
        int number = 0;
        while (std::getline(lines, raw)) {
            ++number;
            auto fail = [&](const std::string& message) { script.Errors.push_back({name, number, message}); };
            std::string error;
            std::vector<Word> words;
            std::size_t end = 0;
            // Values are put in the line without its comment, then it is read again.
            if (!Split(raw, words, error, &end)) {
                fail(error);
                continue;
            }
            // Cutting the comment before the values go in means that a "${NAME}" in a comment
            // needs no value.
            raw.resize(end);
            words.clear();
            // Values go in as text before the words are split, so a value with blanks becomes
            // several words unless the script puts the "${NAME}" in quotes.
            if (!Substitute(raw, values, error) || !Split(raw, words, error)) {
                fail(error);
                continue;
            }
            if (words.empty()) continue;
            if (words[0].Text == "include" && !words[0].Quoted) {
                if (words.size() != 2) {
                    fail("include takes one file");
                    continue;
                }
                // The path is taken from the folder of the including file, not from the working
                // directory. An absolute path replaces that folder.
                Include(file.parent_path() / words[1].Text, name, number);
                continue;
            }
            if (words[0].Text == "default" && !words[0].Quoted) {
                if (words.size() != 3) {
                    fail("default takes a name and a value");
                    continue;
                }
                // try_emplace leaves an existing value alone, so a value given by the caller wins
                // over a default, and the first default wins over later ones. It serves only the
                // lines after it, as values are put in while reading.
                values.try_emplace(words[1].Text, words[2].Text);
                continue;
            }
            auto command = ParseScriptLine(raw, error);
            if (!command) {
                fail(error);
                continue;
            }
            // ParseScriptLine sees one line alone, so the place it came from is filled in here.
            command->File = name;
            command->Line = number;
            script.Commands.push_back(std::move(*command));
        }
    }

    void Include(const std::filesystem::path& file, const std::string& from, int line) {
        std::error_code ec;
        const auto canonical = std::filesystem::weakly_canonical(file, ec);
        // Only files still open are compared, so a file may be included twice in a row but not
        // from within itself, directly or through others. Canonical paths let two spellings of one
        // file match.
        for (const auto& open : including)
            if (open == canonical) {
                script.Errors.push_back({from, line, "include " + DisplayName(file) + " includes itself"});
                return;
            }
        if (including.size() >= kDeepestInclude) {
            script.Errors.push_back({from, line, "includes nested more than 16 deep"});
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // Opening a directory as a stream can succeed on some platforms, hence the separate test.
        // An empty file is no error: copying nothing marks `text` as failed, not `in`.
        if (!in || std::filesystem::is_directory(file, ec)) {
            script.Errors.push_back({from, line, "cannot read " + DisplayName(file)});
            return;
        }
        including.push_back(canonical);
        // The included commands are appended here, before the includer's next line is read, so
        // they take the place of the include line. The push and pop around the call keep
        // `including` equal to the chain of open files.
        Read(text.str(), file);
        including.pop_back();
    }
};

}  // namespace

// Nothing returned with an empty error means a line without words; nothing returned with a text in
// error means a bad line. File and Line are left to the caller.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, std::string& error) {
    std::vector<Word> words;
    std::size_t end = 0;
    if (!Split(line, words, error, &end)) return std::nullopt;
    if (words.empty()) {
        error.clear();
        return std::nullopt;
    }
    const Shape* shape = nullptr;
    std::size_t at = 1;
    for (const Shape& candidate : kShapes) {
        if (words[0].Quoted || words[0].Text != candidate.Verb1) continue;
        if (candidate.Verb2.empty()) {
            shape = &candidate;
            at = 1;
            break;
        }
        // The second verb word counts only unquoted: `tap "point"` skips this row and taps the
        // object named point.
        if (words.size() > 1 && !words[1].Quoted && words[1].Text == candidate.Verb2) {
            shape = &candidate;
            at = 2;
            break;
        }
    }
    // Tells three cases apart: a first word no row starts with, a known verb standing alone, and a
    // known verb with a second word that fits no row.
    if (shape == nullptr) {
        bool known = false;
        for (const Shape& candidate : kShapes) known = known || (!words[0].Quoted && words[0].Text == candidate.Verb1);
        if (!known) error = "unknown command '" + words[0].Text + "'";
        else if (words.size() == 1) error = "'" + words[0].Text + "' needs more words";
        else error = "'" + words[0].Text + "' cannot be followed by '" + words[1].Text + "'";
        return std::nullopt;
    }
    ScriptCommand command;
    command.What = shape->What;
    command.Cell = shape->Verb2 == "cell";
    const std::string verb = std::string(shape->Verb1) + (shape->Verb2.empty() ? "" : " " + std::string(shape->Verb2));
    for (; at < words.size(); ++at) {
        const Word& word = words[at];
        if (!word.Quoted && word.Text == "twice" && shape->What == Verb::Tap) {
            command.Twice = true;
            continue;
        }
        // `timeout` and `index` count as options after every verb, so that the wrong command gets
        // a clear error instead of a wrong word count. The others are options only for their own
        // command and plain words elsewhere. Options may stand before, between or after the
        // positional words.
        const bool option = !word.Quoted && (word.Text == "timeout" || word.Text == "index" ||
                                             (word.Text == "choose" && shape->What == Verb::ScenarioUntil) ||
                                             ((word.Text == "showing" || word.Text == "without") && shape->What == Verb::Tap));
        if (!option) {
            command.Words.push_back(word.Text);
            continue;
        }
        if (at + 1 >= words.size()) {
            error = word.Text + " needs a value";
            return std::nullopt;
        }
        // The value is taken as it comes, quoted or not, so it is not tested for being an option
        // itself. A repeated `timeout` or `index` overwrites the earlier one.
        const std::string& value = words[++at].Text;
        if (word.Text == "timeout") {
            double seconds = 0;
            if (!shape->Waits) {
                error = verb + " does not wait: no timeout";
                return std::nullopt;
            }
            if (!Number(value, seconds) || !(seconds > 0)) {
                error = "timeout takes a number of seconds above 0, not '" + value + "'";
                return std::nullopt;
            }
            command.Timeout = seconds;
        } else if (word.Text == "index") {
            int index = 0;
            if (!shape->Indexed) {
                error = verb + " takes no index";
                return std::nullopt;
            }
            if (!Whole(value, index) || index < 0) {
                error = "index takes a whole number from 0, not '" + value + "'";
                return std::nullopt;
            }
            command.Index = index;
        } else if (word.Text == "showing" || word.Text == "without") {
            // Both options share the Showing field, with Without telling which was meant, so a tap
            // can carry just one of them.
            if (!command.Showing.empty()) {
                error = "tap takes one of showing and without";
                return std::nullopt;
            }
            command.Showing = value;
            command.Without = word.Text == "without";
        } else {
            command.Choose = value;
        }
    }
    // Must come before the loop over kinds and the tests on Words[0] below, which index without a
    // bounds test. `tap point 3` ends here with "tap point takes 2 words, not 1".
    if (static_cast<int>(command.Words.size()) != shape->Words) {
        error = verb + " takes " + std::to_string(shape->Words) + " word" + (shape->Words == 1 ? "" : "s") + ", not " +
                std::to_string(command.Words.size());
        return std::nullopt;
    }
    for (std::size_t i = 0; i < command.Words.size(); ++i) {
        const char kind = shape->Kinds[i];
        double number = 0;
        int whole = 0;
        if (kind == 'n' && !Number(command.Words[i], number)) {
            error = verb + " takes a number, not '" + command.Words[i] + "'";
            return std::nullopt;
        }
        if (kind == 'w' && (!Whole(command.Words[i], whole) || whole < 0)) {
            error = verb + " takes a whole number from 0, not '" + command.Words[i] + "'";
            return std::nullopt;
        }
    }
    if (command.What == Verb::StoreNext && !kStoreOutcomes.contains(command.Words[0])) {
        error = "store next takes success, cancelled, declined, failed or duplicate, not '" + command.Words[0] + "'";
        return std::nullopt;
    }
    if (command.What == Verb::VideoNext && !kVideoOutcomes.contains(command.Words[0])) {
        error = "video next takes finished, skipped or failed, not '" + command.Words[0] + "'";
        return std::nullopt;
    }
    if (command.What == Verb::ScenarioRead && command.Words[0] != "on" && command.Words[0] != "off") {
        error = "scenario read takes on or off, not '" + command.Words[0] + "'";
        return std::nullopt;
    }
    // Kind 'n' lets zero and negative numbers through, so the clock command adds its own bound.
    if (command.What == Verb::AdvanceClock && !(std::stod(command.Words[0]) > 0)) {
        error = "advance clock takes a number of seconds above 0, not '" + command.Words[0] + "'";
        return std::nullopt;
    }
    if (command.What == Verb::ExpectServer && command.Words[0].rfind('/', 0) != 0) {
        error = "expect server takes a JSON pointer starting with '/', not '" + command.Words[0] + "'";
        return std::nullopt;
    }
    // The command as written, without comment and outer blanks. When the line comes from
    // Reader::Read, the values are already in it.
    command.Text = Plain(line.substr(0, end));
    return command;
}

Script ParseScript(std::string_view text, const std::filesystem::path& file, ScriptValues values) {
    Reader reader;
    reader.values = std::move(values);
    std::error_code ec;
    // The outermost file opens the chain, so an include that leads back to it is caught as well.
    reader.including.push_back(std::filesystem::weakly_canonical(file, ec));
    reader.Read(text, file);
    // A member of a local is not moved on return by itself; without std::move the whole script
    // would be copied.
    return std::move(reader.script);
}

Script LoadScript(const std::filesystem::path& file, ScriptValues values) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(file, ec)) {
        Script script;
        script.Errors.push_back({file.generic_string(), 0, "cannot read the script"});
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file, std::move(values));
}

std::filesystem::path ScriptFolder() { return assets::CatalogSettings::DefaultContentRoot() / "scripts"; }

}  // namespace qx::client
