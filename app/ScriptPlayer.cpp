/*
 * Plays a parsed script against a running game and returns 0 or 1. Play runs the leading setup
 * commands, boots the game, then loops: Frame advances the engine by one frame and lets the
 * watcher look, and Poll tries the current command until it is done, has failed or has waited past
 * its limit. Several commands may finish within one frame, but one that touches the screen ends
 * that frame's batch. What a command must remember between polls lives in members, such as cursors
 * into the watcher's lists, an end frame or the chain being drawn. Trace also keeps the lines that
 * EndChecks judges once the script is over.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <thread>
#include <utility>

#include "app/ClubVisit.h"
#include "app/MainJob.h"
#include "app/PlayWatch.h"
#include "app/ScenarioReader.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/UserDataManager.h"
#include "game/data/shared/PrefKey.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/sequence/GameSequence.h"
#include "game/minigames/puzzle/system/LinkMatch.h"
#include "platform/ads/Ads.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/http/IHttpClient.h"
#include "platform/push/Messaging.h"
#include "platform/store/Store.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/InputField.h"
#include "tools/standin/Server.h"

namespace qx::client {

namespace {

using Verb = ScriptCommand::Verb;
using Selvora::Scripts::Settings::PrefKey;

// The stored-settings keys the summary looks for (the store lists none): names only, never values.
constexpr std::string_view kStoredKeys[] = {
    PrefKey::UserId,          PrefKey::UserUid,           PrefKey::UserToken,         PrefKey::UrgeSelectedCharacterD,
    PrefKey::ApprovalContentsTerms, PrefKey::TutorialName, PrefKey::ActionCount,      PrefKey::PuzzleSelectStaffID,
    PrefKey::PuzzleDefeatCount, PrefKey::SelectCharacterProf, PrefKey::SelectPlayType, PrefKey::SelectPlayChapter,
    PrefKey::SelectPlayEpisode, PrefKey::PlayNextEpisode, PrefKey::BillingEpisodeLabel, PrefKey::SelectPlayStory,
};

// For the trace only, rounded to whole units: 12.4 and 7.6 read "(12, 8)". The pointer itself gets
// the unrounded point.
std::string Point(double x, double y) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", x, y);
    return text;
}

// Throws when the text does not begin with a number, and nothing here catches it, so the words
// must have been checked when the script was read.
double Number(const std::string& text) { return std::stod(text); }

// The object of the name up now at `index` in the scenes' order; null when there is none.
engine::GameObject* Nth(const std::string& name, int index) {
    int seen = 0;
    // The count stands last in the condition so that it moves only on a live object of the right
    // name. Index 1 therefore means the second match, whatever other objects lie between.
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false))
        if (object->name() == name && !object->isDestroyPending() && seen++ == index) return object;
    return nullptr;
}

// Among the objects of the name up now, in the scenes' order, the place of the `index`-th of those
// that show a child named `child` (a row's frame: "Waiting", "Completed"), or with `shown` false of
// those that do not (a row without its resting overlay); -1 when there is none.
int IndexShowing(const std::string& name, const std::string& child, bool shown, int index) {
    // `seen` counts the rows that pass the filter, `place` all live rows of the name. With four
    // rows of which the first and third show the child, index 1 gives place 2, which is the number
    // TryTapAt needs.
    int place = 0, seen = 0;
    for (engine::GameObject* object : engine::Engine::Current().Scenes().AllObjects(false)) {
        if (object->name() != name || object->isDestroyPending()) continue;
        bool shows = false;
        // The object itself is left out, so a row that bears the child's name does not count as
        // showing it.
        for (engine::Transform* part : object->GetComponentsInChildren<engine::Transform>(false))
            shows = shows || (&part->gameObject() != object && part->gameObject().name() == child);
        if (shows == shown && seen++ == index) return place;
        ++place;
    }
    return -1;
}

// The text a widget on the object shows, else the first one among its children; nullopt: none.
std::optional<std::string> ShownText(engine::GameObject& object) {
    if (auto* rich = object.GetComponent<ui::RichText>()) return rich->text();
    if (auto* text = object.GetComponent<ui::Text>()) return text->text();
    if (auto* input = object.GetComponent<ui::InputField>()) return input->text();
    // These loops return on their first pass: they mean "the first one, if there is one", and an
    // empty list falls through to the next kind. Input fields count only on the object itself, not
    // among its children.
    for (auto* rich : object.GetComponentsInChildren<ui::RichText>(false)) return rich->text();
    for (auto* text : object.GetComponentsInChildren<ui::Text>(false)) return text->text();
    return std::nullopt;
}

// "success" matches no branch and leaves the outcome as it is built by default. "failed" is the
// failure without a particular reason, so it maps to Unknown.
store::PurchaseOutcome PurchaseOf(const std::string& word) {
    store::PurchaseOutcome outcome;
    using Kind = store::PurchaseOutcome::Kind;
    using Reason = store::PurchaseFailureReason;
    if (word == "duplicate") outcome.kind = Kind::Duplicate;
    if (word == "cancelled" || word == "declined" || word == "failed") {
        outcome.kind = Kind::Failure;
        outcome.reason = word == "cancelled" ? Reason::UserCancelled : word == "declined" ? Reason::PaymentDeclined : Reason::Unknown;
    }
    return outcome;
}

// Any word other than "skipped" or "failed" counts as finished.
ads::ShowResult VideoOf(const std::string& word) {
    return word == "skipped" ? ads::ShowResult::Skipped : word == "failed" ? ads::ShowResult::Failed : ads::ShowResult::Finished;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Setup setup) : setup_(std::move(setup)) {
    // The sink handed to the watcher, the reader and the tap helpers. It captures this player, so
    // the player must stay at its address while any of them can still call it.
    trace_ = [this](const std::string& line) { Trace(line); };
}

// Defined here, where the headers of the owned helpers are included, since destroying an object
// through unique_ptr needs its complete type.
ScriptPlayer::~ScriptPlayer() = default;

// Stamps the line with the frame count and the virtual time, frames times the fixed delta: after
// 90 frames of 1/60 s it begins "[    90    1.500s] ". Without an engine the time reads 0.
void ScriptPlayer::Trace(const std::string& line) {
    const double seconds = static_cast<double>(played_) * (setup_.Engine != nullptr ? setup_.Engine->fixedDeltaTime() : 0);
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%6lld %8.3fs] ", static_cast<long long>(played_), seconds);
    std::string stamped = stamp + line;
    // Searching backwards from position 0 is a "starts with" test. The line is kept without its
    // stamp, for EndChecks to compare with the texts the script expects.
    if (line.rfind("ERROR ", 0) == 0) errors_.push_back(line);
    if (setup_.Out) setup_.Out(stamped);
    // all_ holds the whole run for the search at the end, while last_ drops its oldest line past
    // ReportedLines and serves the report of a failure.
    all_.push_back(stamped);
    last_.push_back(std::move(stamped));
    if (last_.size() > ReportedLines) last_.pop_front();
}

// Rounds to the nearest frame, so a quotient a hair under a whole number does not lose one. At
// 1/60 s, 2.5 s is 150 frames, and less than half a delta is 0.
std::int64_t ScriptPlayer::FramesFor(double seconds) const {
    return static_cast<std::int64_t>(std::llround(seconds / setup_.Engine->fixedDeltaTime()));
}

// Before the boot, or without a device, the user data is not touched and zeros are shown. Summary
// relies on this when the boot has failed.
std::string ScriptPlayer::Header() const {
    if (!booted_ || !setup_.Device) return "money 0, dia 0, level 0";
    auto& user = Selvora::Scripts::Utility::NuvelaData::UserDataManager();
    return "money " + std::to_string(user.MoneyProperty().Value()) + ", dia " + std::to_string(user.DiaProperty().Value()) +
           ", level " + std::to_string(user.LevelProperty().Value());
}

// The commands that touch the screen. Play stops the frame's batch after one of these, so the game
// has a frame to react before the next command looks at it.
bool ScriptPlayer::Acts(const ScriptCommand& command) const {
    switch (command.What) {
        case Verb::Tap:
        case Verb::TapPoint:
        case Verb::Press:
        case Verb::Move:
        case Verb::Release:
        case Verb::DragChain:
        case Verb::Type: return true;
        default: return false;
    }
}

// Returns whether the command is a setup one, not whether it changed anything: a seed that finds
// nothing to do still gives true. Play uses the answer to find where the leading setup commands
// end, and Poll comes here for those met later in the script.
bool ScriptPlayer::RunSetup(const ScriptCommand& command) {
    switch (command.What) {
        case Verb::SeedAccount: {
            StoredAccount account;
            if (setup_.Standin == nullptr || !StandinAccount(*setup_.Standin, account)) {
                Trace("SEED nothing: the stand-in's account seeds only a play against the embedded stand-in");
                return true;
            }
            // Seeding is for an empty data folder. A stored user id leaves everything as it is,
            // and the command still counts as done.
            if (engine::PlayerPrefs::HasKey(PrefKey::UserId)) {
                Trace("SEED nothing: the data folder holds an account already");
                return true;
            }
            SeedAccount(account);
            Trace("SEED the stand-in's account: identity stored, consent given, tutorial finished, two "
                  "distribution notices waiting");
            return true;
        }
        case Verb::StoreNext: store::Store::Instance().ScriptNextPurchase(PurchaseOf(command.Words[0])); return true;
        case Verb::VideoNext: ads::VideoAds::Instance().ScriptShow(VideoOf(command.Words[0])); return true;
        case Verb::ScenarioRead:
            // Switching on twice keeps the reader that is already running. Switching off drops it,
            // so the next "on" starts with a new one.
            if (command.Words[0] == "off") reader_.reset();
            else if (!reader_) reader_ = std::make_unique<ScenarioReader>(trace_);
            return true;
        default: return false;
    }
}

// Tries the command on the state the last frame left. Waiting means the same command is asked
// again after the next frame, so a case that needs memory keeps it in members and clears it when
// done. Failed is returned only after Fail has reported the reason.
ScriptPlayer::Result ScriptPlayer::Poll(const ScriptCommand& command) {
    const auto& words = command.Words;
    ui::EventSystem* events = ui::EventSystem::current();
    switch (command.What) {
        // Each arrival can serve one wait, and the ones passed over are spent too. After Title,
        // Home, Title, a first wait for Title takes entry 0 and a second takes entry 2, and Home
        // then no longer counts. An arrival from before the command began still satisfies it if
        // the cursor has not passed it.
        case Verb::WaitScene:
            for (std::size_t i = arrivalCursor_; i < watch_->Arrivals().size(); ++i)
                if (watch_->Arrivals()[i] == words[0]) {
                    arrivalCursor_ = i + 1;
                    return Result::Done;
                }
            return Result::Waiting;
        case Verb::WaitObject: return Nth(words[0], command.Index.value_or(0)) != nullptr ? Result::Done : Result::Waiting;
        case Verb::WaitDialog: return watch_->IsShown(words[0]) ? Result::Done : Result::Waiting;
        // Uses a cursor of its own in the same way as the scene wait, but a part of the closed
        // dialog's text is enough, where a scene's name must match whole.
        case Verb::WaitClosed:
            for (std::size_t i = closedCursor_; i < watch_->Closed().size(); ++i)
                if (watch_->Closed()[i].find(words[0]) != std::string::npos) {
                    closedCursor_ = i + 1;
                    return Result::Done;
                }
            return Result::Waiting;
        case Verb::WaitCall:
            // Each wait uses up one call to its path. With two calls already counted, two waits
            // pass at once and a third waits for a new call. A path not waited for before starts
            // at 0.
            if (watch_->CallCount(words[0]) > callsWaited_[words[0]]) {
                ++callsWaited_[words[0]];
                return Result::Done;
            }
            return Result::Waiting;
        case Verb::Tap: {
            bool tapped = false;
            if (!command.Showing.empty()) {
                // The command's index counts only the rows that pass the filter, and IndexShowing
                // turns it into a place among all rows of the name. The refusal is emptied once a
                // row is found, so a later timeout then gives the tap helper's own reason.
                const int at = IndexShowing(words[0], command.Showing, !command.Without, command.Index.value_or(0));
                showingRefusal_ =
                    at < 0 ? "no " + words[0] + (command.Without ? " is without " : " shows ") + command.Showing : std::string();
                tapped = at >= 0 && taps_->TryTapAt(words[0], at);
            } else {
                tapped = command.Index ? taps_->TryTapAt(words[0], *command.Index) : taps_->TryTap(words[0]);
            }
            if (!tapped) return Result::Waiting;
            // A double tap: the second finger lands on the same point before the frame runs, so
            // whatever the first tap started has had no frame to cover the button yet.
            if (command.Twice && events != nullptr) {
                const engine::Vector2 at = taps_->LastTapPoint();
                Trace("TAP again at " + Point(at.x, at.y) + ": " + events->Tap(at).Describe());
            }
            return Result::Done;
        }
        case Verb::TapPoint: {
            // With no event system up the command waits and does not fail, so a script may tap
            // while one is still to come.
            if (events == nullptr) return Result::Waiting;
            const double x = Number(words[0]), y = Number(words[1]);
            // Done whatever the tap landed on. Only the trace tells what it hit, so a script that
            // cares must check the effect with a later command.
            const ui::TapResult tap = events->Tap(engine::Vector2{static_cast<float>(x), static_cast<float>(y)});
            Trace("TAP point " + Point(x, y) + ": " + tap.Describe());
            return Result::Done;
        }
        // One step of a gesture. The pointer stays down from a press until a release, whatever
        // commands come between, and Acts gives each step a frame of its own.
        case Verb::Press:
        case Verb::Move:
        case Verb::Release: {
            if (events == nullptr) return Result::Waiting;
            double x = 0, y = 0;
            std::string where;
            if (command.Cell) {
                // A cell has a place on the screen only while the battle, its tiles, its camera
                // and its panel are there, so until then the command waits.
                auto* battle = engine::FindObjectOfType<Puzzle::Scripts::LinkMatch>();
                if (battle == nullptr || !battle->TileUi() || !battle->UiView.Camera || !battle->UiView.Panel)
                    return Result::Waiting;
                // From column and row to the board's own coordinates, then through the panel to
                // the world and through the camera to the screen. It is worked out anew for each
                // command, so a board that has moved since the press is followed.
                const engine::Vector2 local = battle->TileUi()->TilePos(std::stoi(words[0]), std::stoi(words[1]));
                const engine::Vector3 world = battle->UiView.Panel->transform().TransformPoint({local.x, local.y, 0});
                const engine::Vector3 screen = battle->UiView.Camera->WorldToScreenPoint(world);
                x = screen.x;
                y = screen.y;
                where = "cell " + words[0] + " " + words[1] + " at ";
            } else {
                x = Number(words[0]);
                y = Number(words[1]);
            }
            const engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            const char* verb = command.What == Verb::Press ? "down" : command.What == Verb::Move ? "move" : "up";
            if (command.What == Verb::Press) events->PointerDown(at);
            else if (command.What == Verb::Move) events->PointerMove(at);
            else events->PointerUp(at);
            Trace("POINTER " + std::string(verb) + " " + where + Point(x, y));
            return Result::Done;
        }
        case Verb::DragChain: return DragChain(events);
        case Verb::Type: {
            if (events == nullptr) return Result::Waiting;
            // The text goes to whichever input field has the focus, so a script first taps the
            // field. Until one is focused the command waits.
            engine::GameObject* focused = events->currentSelectedGameObject();
            ui::InputField* input = focused != nullptr ? focused->GetComponent<ui::InputField>() : nullptr;
            if (input == nullptr) return Result::Waiting;
            const std::int32_t typed = input->Type(words[0]);
            input->EndEdit();
            Trace("TYPE " + focused->name() + ": \"" + input->text() + "\", " + std::to_string(typed) + " characters");
            return Result::Done;
        }
        case Verb::AdvanceFrames:
        case Verb::AdvanceSeconds:
            // A negative until_ means no advance is under way. The first poll fixes the end: at
            // frame 100, "advance frames 30" sets 130 and is done on the poll after frame 130. An
            // advance of 0 is done at once.
            if (until_ < 0)
                until_ = played_ + (command.What == Verb::AdvanceFrames ? std::stoll(words[0]) : FramesFor(Number(words[0])));
            if (played_ < until_) return Result::Waiting;
            // Cleared so that the next advance sets its own end; otherwise it would find this one
            // already passed and finish at once.
            until_ = -1;
            return Result::Done;
        case Verb::ExpectScene: {
            // Looks at the latest arrival only and leaves the cursor alone, so checking a scene
            // does not use up an arrival that a later wait needs.
            const std::string now = watch_->Arrivals().empty() ? "(none)" : watch_->Arrivals().back();
            if (now == words[0]) return Result::Done;
            Fail(command, "the scene is " + now);
            return Result::Failed;
        }
        case Verb::ExpectLabel: {
            // Checked once, on the first live object of the name, and the whole text must match.
            // There is no waiting here, so a script lets a changing label settle first.
            engine::GameObject* object = Nth(words[0], 0);
            const std::optional<std::string> text = object != nullptr ? ShownText(*object) : std::nullopt;
            if (text && *text == words[1]) return Result::Done;
            Fail(command, object == nullptr ? "no object " + words[0] + " is up"
                          : text         ? "it shows \"" + *text + "\""
                                         : words[0] + " shows no text");
            return Result::Failed;
        }
        case Verb::ExpectStored:
            if (engine::PlayerPrefs::HasKey(words[0])) return Result::Done;
            Fail(command, "no stored " + words[0]);
            return Result::Failed;
        case Verb::ExpectServer: {
            if (setup_.Standin == nullptr) {
                Trace("NOTE " + command.Text + ": skipped, the server is not the embedded stand-in");
                return Result::Done;
            }
            const std::optional<std::string> value = setup_.Standin->Query(words[0]);
            // The answer may carry a string in its quotes, so the script's bare word is compared
            // both ways: 5 matches 5 as well as "5".
            const bool same = value && (*value == words[1] || *value == "\"" + words[1] + "\"");
            if (same) return Result::Done;
            Fail(command, value ? "the server holds " + *value : "the server holds nothing at " + words[0]);
            return Result::Failed;
        }
        case Verb::Milestone:
            milestones_.push_back(words[0]);
            Trace("MILESTONE " + words[0] + ": " + Header());
            return Result::Done;
        // Reached only when the seed was not among the leading setup commands. By now the game has
        // booted.
        case Verb::SeedAccount:
            Fail(command, "seed account must come before the first command that needs a frame");
            return Result::Failed;
        case Verb::StoreNext:
        case Verb::VideoNext:
        case Verb::ScenarioRead: RunSetup(command); return Result::Done;
        case Verb::ScenarioUntil: {
            // Made on the first poll and kept over the frames until it reports that it is done,
            // then dropped, so that each such command starts afresh.
            if (!scenario_)
                scenario_ = std::make_unique<ScenarioTaps>(trace_, words[0], command.Choose);
            std::size_t arrival = 0;
            if (!scenario_->Poll(*watch_, arrival)) return Result::Waiting;
            scenario_.reset();
            // Moves the scene cursor past the arrival that ended the command, so a following wait
            // for the same scene needs a new arrival. The larger value wins so the cursor cannot
            // go back: with the cursor at 5, arrival 3 leaves 5 and arrival 6 gives 7.
            arrivalCursor_ = std::max(arrivalCursor_, arrival + 1);
            return Result::Done;
        }
        case Verb::Stop: return Result::Done;
        case Verb::AdvanceClock: {
            // The device slept: its clock (and the stand-in's, before the next frame) jumps ahead
            // with no frame played, so no timer of the game runs meanwhile.
            const auto now = setup_.Engine->UtcNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                               std::chrono::duration<double>(Number(words[0])));
            setup_.Engine->SetUtcNow(now);
            const std::time_t utc = std::chrono::system_clock::to_time_t(now);
            std::tm parts{};
            gmtime_r(&utc, &parts);
            char text[48];
            std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
            Trace("CLOCK ahead " + words[0] + " s: " + text);
            return Result::Done;
        }
        // Play gathered the text before the first frame, so nothing is left to do when the
        // command's turn comes.
        case Verb::ExpectError: return Result::Done;
        case Verb::ExpectActedOnce: {
            if (setup_.Standin == nullptr) {
                Trace("NOTE " + command.Text + ": skipped, the server is not the embedded stand-in");
                return Result::Done;
            }
            const std::vector<standin::LoggedRequest> log = setup_.Standin->RequestLog();
            int acted = 0, twice = 0, posted = 0;
            // Reads only what was logged since the last check of this path. A request posted three
            // times but acted on once gives 3 posted, 1 acted and passes; none acted on fails just
            // as two do.
            for (std::size_t i = actedSeen_[words[0]]; i < log.size(); ++i) {
                if (log[i].path != words[0]) continue;
                ++posted;
                if (log[i].acted) ++acted;
                if (log[i].actedTwice) ++twice;
            }
            // Moved to the log's end before the verdict, so the requests counted here are not
            // counted again by a later check of the same path.
            actedSeen_[words[0]] = log.size();
            Trace("ACTED " + words[0] + ": " + std::to_string(posted) + " posted, " + std::to_string(acted) + " acted on, " +
                  std::to_string(twice) + " acted on twice");
            if (acted == 1 && twice == 0) return Result::Done;
            Fail(command, "since the last check the server acted on it " + std::to_string(acted) + " times (" +
                              std::to_string(twice) + " of one token twice)");
            return Result::Failed;
        }
    }
    // Every verb returns from its case. One added without a case would end up here and wait until
    // its time limit.
    return Result::Waiting;
}

namespace {

using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The screen point of a board cell, through the board's panel and its camera.
engine::Vector2 CellOnScreen(Puzzle::Scripts::LinkMatch& battle, std::int32_t x, std::int32_t y) {
    // The tiles, panel and camera are used unchecked: DragChain calls this only after its `ready`
    // test has found them.
    const engine::Vector2 local = battle.TileUi()->TilePos(x, y);
    const engine::Vector3 world = battle.UiView.Panel->transform().TransformPoint({local.x, local.y, 0});
    const engine::Vector3 screen = battle.UiView.Camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The longest chain the board shows, as a player reads it: blocks of one attacking kind (1 to 4),
// each under the link distance from the one before, ten at most (the blow's multiplier jumps
// there). Searched from the top-left cell on, neighbours in board order, with a bounded budget,
// so the same board always gives the same chain. Empty when none reaches three.
Cells LongestChain(Puzzle::Scripts::LinkMatch& battle) {
    constexpr std::size_t Longest = 10;
    constexpr float LinkDistance = 85;
    auto& tiles = battle.TileLogic()->Tiles();
    const auto size = tiles.size();
    // A cell without a block is kind 0. Chains start only from kinds 1 to 4 and never change kind,
    // so an empty cell cannot enter one.
    auto kind = [&](std::int32_t x, std::int32_t y) {
        const Puzzle::Scripts::Block* block = tiles.At(x, y);
        return block != nullptr ? block->_type : 0;
    };
    Cells best, path;
    int budget = 200000;
    // A depth-first search: each call adds its cell to `path`, tries every continuation and takes
    // the cell off again, so the caller finds `path` as it left it. The limit on the chain's
    // length also keeps the recursion ten calls deep at most.
    std::function<void(std::int32_t, std::int32_t)> walk = [&](std::int32_t x, std::int32_t y) {
        path.emplace_back(x, y);
        // Only a strictly longer path replaces the best, so among equals the first one found stays
        // and the result depends on the board alone.
        if (path.size() > best.size()) best = path;
        const engine::Vector2 at = battle.TileUi()->TilePos(x, y);
        // The budget is shared by all starting cells and drops by one for each column scanned, not
        // for each cell. When it runs out, or a chain of ten is found, the scans end and the best
        // so far stands.
        for (std::int32_t nx = 0; nx < size.x && path.size() < Longest && best.size() < Longest && --budget > 0; ++nx)
            for (std::int32_t ny = 0; ny < size.y; ++ny) {
                if (kind(nx, ny) != kind(x, y) || std::find(path.begin(), path.end(), std::pair{nx, ny}) != path.end())
                    continue;
                const engine::Vector2 next = battle.TileUi()->TilePos(nx, ny);
                // Measured between cell positions in the board's own units, and strictly under the
                // limit: an offset of (60, 60) is about 84.85 and links, one of (80, 30) is about
                // 85.44 and does not.
                if (std::hypot(next.x - at.x, next.y - at.y) < LinkDistance) walk(nx, ny);
            }
        path.pop_back();
    };
    for (std::int32_t x = 0; x < size.x; ++x)
        for (std::int32_t y = 0; y < size.y; ++y)
            if (kind(x, y) >= 1 && kind(x, y) <= 4) walk(x, y);
    return best.size() >= 3 ? best : Cells{};
}

}  // namespace

// Drags the board's longest chain, one pointer step a played frame (press, a move per further
// cell, release), once the battle takes chains: the time runs, an enemy is up, no block moves. A
// battle that is over (or gone) ends the command with a note, so a script may offer more chains
// than the time lets it draw.
ScriptPlayer::Result ScriptPlayer::DragChain(ui::EventSystem* events) {
    namespace P = Puzzle::Scripts;
    // Looked up again on every poll and not kept, since the battle may be gone by the next frame.
    auto* battle = engine::FindObjectOfType<P::LinkMatch>();
    const bool ready = battle != nullptr && events != nullptr && battle->TileUi() && battle->TileLogic() &&
                       battle->UiView.Camera && battle->UiView.Panel && battle->_gameSequence && battle->_puzzleSequence;
    const bool over = ready && (battle->_gameSequence->IsCurrentState(P::GameSequence::GameEnum::Result) ||
                                battle->ReportState() != P::LinkMatch::Report::None);
    if (!ready || over) {
        // Not ready with no chain begun means the battle may still come, so the command waits. A
        // battle that is over, or one that vanishes while a chain is being drawn, ends the command
        // as done.
        if (chain_.empty() && !over) return Result::Waiting;
        // A half-drawn chain has left the pointer down. It is lifted here, or the commands that
        // follow would begin with it still pressed.
        if (!chain_.empty() && events != nullptr) events->PointerUp(engine::Vector2{});
        chain_.clear();
        Trace("NOTE drag chain: the battle is over");
        return Result::Done;
    }
    if (chain_.empty()) {
        // These conditions guard only the start. Once a chain is chosen it is drawn to its end
        // without asking them again, unless the battle ends.
        const bool playing = battle->_gameSequence->IsGamingState() &&
                             battle->_puzzleSequence->IsCurrentState(P::PuzzleSequence::GameEnum::Play) &&
                             battle->CurrentEnemy.Value() && !battle->TileLogic()->IsBlocksMoveToAnim();
        if (!playing) return Result::Waiting;
        chain_ = LongestChain(*battle);
        chainStep_ = 0;
        // The board shows no chain of three or more at the moment, so the search is made again
        // after the next frame.
        if (chain_.empty()) return Result::Waiting;
        std::string cells;
        for (const auto& [x, y] : chain_) cells += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        Trace("CHAIN of " + std::to_string(chain_.size()) + ", kind " +
              std::to_string(battle->TileLogic()->Tiles().At(chain_[0].first, chain_[0].second)->_type) + ":" + cells);
    }
    // The release comes one step after the last cell and reuses that cell, hence the clamp. A
    // chain of 3 takes four polls: press on the first, moves to the second and third, release on
    // the third.
    const auto [x, y] = chain_[std::min(chainStep_, chain_.size() - 1)];
    const engine::Vector2 at = CellOnScreen(*battle, x, y);
    if (chainStep_ == 0) events->PointerDown(at);
    else if (chainStep_ < chain_.size()) events->PointerMove(at);
    else {
        events->PointerUp(at);
        chain_.clear();
        return Result::Done;
    }
    ++chainStep_;
    return Result::Waiting;
}

void ScriptPlayer::Frame() {
    engine::Engine& engine = *setup_.Engine;
    if (!setup_.RealTime && setup_.Client != nullptr) {
        // Standstill: no frame runs until every answer in flight is in, so the frame count and
        // every clock are where they were when the posts left, however long the machine takes.
        // The transport's own limits are wall time: a hung server still ends its post.
        while (setup_.Client->Perform() < setup_.Client->InFlight())
            setup_.Client->WaitForActivity(std::chrono::milliseconds(50));
    }
    // Whole seconds, with a microsecond's grace: the clock is a sum of frame deltas, and a sum a
    // hair short of a second's end must not hold the server's clock a whole second back.
    if (setup_.Standin != nullptr)
        setup_.Standin->SetUtcNow(
            std::chrono::floor<std::chrono::seconds>(engine.UtcNow().time_since_epoch() + std::chrono::microseconds(1))
                .count());
    engine.RunFrame();
    // Counted before the watcher polls, so the lines it traces carry the number of the frame they
    // came from.
    ++played_;
    // Each frame is timed from the first one and not from the one before, so a slow frame does not
    // delay all that follow. At 1/60 s, frame 61 is due 1 s after frame 1, and a frame already
    // late does not sleep.
    if (setup_.RealTime) {
        // Paced as the engine's own loop paces: frame n is due n deltas after the first.
        if (played_ == 1) realStart_ = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(realStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(static_cast<double>(played_ - 1) *
                                                                                     engine.fixedDeltaTime())));
    }
    watch_->Poll();
}

// Setting failed_ is what ends Play's loop. The failure is traced before the last lines are
// printed, so it closes that list itself.
void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
    failed_ = true;
    Trace("FAILED " + command.File + ":" + std::to_string(command.Line) + ": " + command.Text + ": " + why);
    const std::deque<std::string> last = last_;
    // Written straight to the output and not through Trace, so the repeated lines do not enter the
    // kept trace a second time.
    if (setup_.Out) {
        setup_.Out("The last " + std::to_string(last.size()) + " lines of the trace:");
        for (const auto& line : last) setup_.Out("  " + line);
    }
    std::fprintf(stderr, "qx-client: %s:%d: %s: %s\n", command.File.c_str(), command.Line, command.Text.c_str(), why.c_str());
}

void ScriptPlayer::Summary() {
    // The watcher does not exist when the boot has failed, hence the tests here and below.
    if (watch_) watch_->Flush();
    std::string milestones;
    for (const auto& name : milestones_) milestones += (milestones.empty() ? "" : ", ") + name;
    Trace("SUMMARY milestones reached: " + (milestones.empty() ? std::string("none") : milestones));
    if (watch_)
        for (const auto& [path, count] : watch_->Calls()) Trace("SUMMARY calls " + path + ": " + std::to_string(count));
    Trace("SUMMARY header: " + Header());
    std::string keys;
    for (const std::string_view key : kStoredKeys)
        if (engine::PlayerPrefs::HasKey(key)) keys += (keys.empty() ? "" : ", ") + std::string(key);
    Trace("SUMMARY stored keys: " + (keys.empty() ? std::string("none") : keys));
}

// Runs after Summary, so the summary's lines are searched as well. It goes on after a finding and
// reports each one, and a single one makes the result false.
bool ScriptPlayer::EndChecks() {
    bool clean = true;
    for (const std::string& line : errors_) {
        bool expected = false;
        // A part of the line is enough, and one text may cover several errors. An expected text
        // that no error matched is not held against the run.
        for (const std::string& text : expectedErrors_) expected = expected || line.find(text) != std::string::npos;
        if (expected) continue;
        // The new line starts with "FAILED", not "ERROR", so Trace does not add it to errors_
        // while this loop walks that list.
        Trace("FAILED an error no `expect error` of the script names: " + line);
        clean = false;
    }
    if (setup_.Standin == nullptr) {
        Trace("NOTE no secrets searched for: the server is not the embedded stand-in");
        return clean;
    }
    // Searched for here, in the process, so that no secret is ever written out to compare.
    const std::vector<std::string> secrets = setup_.Standin->SecretsHandedOut();
    // Takes the line by value, so the kept trace stays as it was. It lets a finding be reported
    // without writing the secret out again.
    auto masked = [&secrets](std::string line) {
        for (const std::string& secret : secrets)
            for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at))
                line.replace(at, secret.size(), "<secret>");
        return line;
    };
    auto holds = [&secrets](const std::string& text) {
        for (const std::string& secret : secrets)
            if (text.find(secret) != std::string::npos) return true;
        return false;
    };
    // A copy, because the findings traced in the loop are appended to all_, which could move its
    // lines in memory and would lengthen the walk.
    const std::vector<std::string> traced = all_;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        if (!holds(traced[i])) continue;
        Trace("FAILED line " + std::to_string(i + 1) + " of the trace holds a secret the server handed out: " +
              masked(traced[i]));
        clean = false;
    }
    // Only the fact is reported, not the text, so the secret is not repeated in the trace.
    if (setup_.ErrorOutput && holds(setup_.ErrorOutput())) {
        Trace("FAILED the standard error holds a secret the server handed out");
        clean = false;
    }
    Trace("CHECKED " + std::to_string(secrets.size()) + " secrets the server handed out: " +
          (clean ? "none in the trace or on standard error" : "see above"));
    return clean;
}

// Returns 0 only when the game booted, no command failed and the end checks found nothing;
// otherwise 1. `boot` is called once, after the leading setup commands and with the clock already
// set.
int ScriptPlayer::Play(const Script& script, const std::string& name, const std::function<bool()>& boot) {
    Trace("PLAY " + name);
    // Gathered from the whole script beforehand, so an error is accepted even when it comes
    // earlier than the command that names it.
    for (const ScriptCommand& command : script.Commands)
        if (command.What == Verb::ExpectError) expectedErrors_.push_back(command.Words[0]);
    engine::Engine& engine = *setup_.Engine;
    // Answers reach the frame after their post's, however fast the server is (see Frame).
    if (!setup_.RealTime && setup_.Client != nullptr) setup_.Client->SetStandstill(true);
    std::size_t next = 0;
    // Run before the boot so that a seeded account is already stored when the game starts. The
    // first command of another sort ends this run, and setup commands after it wait for their turn
    // in the loop.
    while (next < script.Commands.size() && RunSetup(script.Commands[next])) {
        Trace("STEP " + script.Commands[next].Text);
        ++next;
    }
    // Set before the boot, so the game starts at the same moment in every run.
    engine.SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(StartUtc)));
    // No command has been polled and no frame played, so the summary closes the run and the end
    // checks are left out.
    if (!boot()) {
        Trace("END the game did not boot");
        Summary();
        return 1;
    }
    booted_ = true;
    if (setup_.Device) PrepareDevice();
    if (setup_.Device && setup_.Standin != nullptr) StockStore(*setup_.Standin);
    watch_ = std::make_unique<PlayWatch>(engine, trace_, setup_.ServerLines);
    taps_ = std::make_unique<ScriptedTaps>(trace_);
    // The frame at which the current command's wait began. Time limits are counted from it.
    began_ = 0;
    while (next < script.Commands.size() && !failed_) {
        // A quit counts as a failure only while commands remain; after the last one the loop has
        // already ended.
        if (engine.quitRequested()) {
            Fail(script.Commands[next], "the game quit");
            break;
        }
        Frame();
        if (setup_.Device && !pushArrived_) {
            // Remembers the state before the call, so the wait below happens only in the frame in
            // which pushRaised_ turns true.
            const bool raised = pushRaised_;
            pushArrived_ = PushTokenArrived(pushRaised_);
            // The token comes in on the messaging service's own thread: waiting here for that
            // thread to have run it puts it in the manager's hand-off for the very next frame.
            if (!raised && pushRaised_ && !setup_.RealTime) push::Messaging::Instance().WaitIdle();
        }
        if (reader_) reader_->Poll();
        // Commands that are done go on in the same frame, up to one that touches the screen.
        while (next < script.Commands.size()) {
            const ScriptCommand& command = script.Commands[next];
            const Result result = Poll(command);
            if (result == Result::Failed) break;
            if (result == Result::Waiting) {
                // The command's own limit comes first, then the default for its kind. Limits are
                // virtual seconds turned into played frames, so a slow machine does not use them
                // up.
                const double limit = command.Timeout.value_or(command.What == Verb::ScenarioUntil ? DefaultScenarioTimeout
                                                                                                  : DefaultTimeout);
                const bool advancing = command.What == Verb::AdvanceFrames || command.What == Verb::AdvanceSeconds;
                // The two advance commands end by themselves and have no limit. For the others, 2
                // s at 1/60 s is 120 frames, and the failure comes on the 121st frame without
                // success.
                if (!advancing && played_ - began_ > FramesFor(limit)) {
                    const std::string refusal =
                        command.What == Verb::Tap
                            ? " (" + (command.Showing.empty() || showingRefusal_.empty() ? taps_->LastRefusal() : showingRefusal_) + ")"
                            : "";
                    char within[48];
                    std::snprintf(within, sizeof within, "did not happen within %g s", limit);
                    Fail(command, within + refusal);
                }
                break;
            }
            Trace("STEP " + command.Text);
            ++next;
            // Each command gets its full limit from the frame in which the one before it finished.
            began_ = played_;
            // Jumping to the end leaves both loops without a failure, so the summary and the end
            // checks still follow.
            if (command.What == Verb::Stop) next = script.Commands.size();
            if (Acts(command)) break;
        }
    }
    if (!failed_) Trace("END " + name + " has ended");
    Summary();
    // Run after a failed script too, so unexpected errors and leaked secrets are reported either
    // way.
    const bool clean = EndChecks();
    return failed_ || !clean ? 1 : 0;
}

}  // namespace qx::client
