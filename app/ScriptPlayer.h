#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptedTaps.h"

namespace engine {
class Engine;
}
namespace ui {
class EventSystem;
}
namespace http {
class IHttpClient;
}
namespace qx::standin {
class Server;
}

namespace qx::client {

class PlayWatch;
class PostedLines;
class ScenarioReader;
class ScenarioTaps;

// Plays a script (docs/PLAYTHROUGH.md) on the engine's frames and writes its trace.
//
// The clock: the play starts at `StartUtc` on the virtual clock. While a post is in flight (or the
// push stand-in's token, once raised, has not yet come in from the service's thread) the clock
// stands still: frames then run only to drive the transport and the hand-offs, with a time scale
// of 0 and the UTC clock set back after each, and no command is looked at, so that no virtual
// time depends on how fast the machine answers. Every other frame is "played": it advances the
// clock by one fixed delta, sets the stand-in's clock from it first, and then the current command
// is polled. The trace is stamped with played frames and their seconds only.
class ScriptPlayer {
public:
    // 2026-01-05 12:00:00 UTC (21:00 Japan time, a Monday).
    static constexpr std::int64_t StartUtc = 1767614400;
    // A waiting command's limit when its line gives none, in virtual seconds.
    static constexpr double DefaultTimeout = 30;
    static constexpr double DefaultScenarioTimeout = 120;
    // The trace lines a failure report repeats.
    static constexpr std::size_t ReportedLines = 20;

    struct Setup {
        engine::Engine* Engine = nullptr;
        const http::IHttpClient* Client = nullptr;  // null: no transfers to wait for
        standin::Server* Standin = nullptr;         // null: another server (no seeding, no queries)
        std::shared_ptr<PostedLines> ServerLines;   // the stand-in's request lines
        std::function<void(const std::string&)> Out;  // each stamped trace line
        bool RealTime = false;                        // frames paced by the wall clock: no standstill
        // The game's device stand-ins: an event system, a video ready, the push token raised.
        // A test of the player on a bare engine brings its own event system instead.
        bool Device = true;
        // What the process has written to its standard error so far, searched for secrets at the
        // end with the trace; null: standard error is not searched.
        std::function<std::string()> ErrorOutput;
    };

    explicit ScriptPlayer(Setup setup);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Runs the commands that need no frame (seed account, store next, video next, scenario read)
    // up to the first that does, then `boot` (false: the play fails), then frames until the script
    // has ended or failed. Exit status: 0 when it ended, otherwise 1. The summary ends the trace
    // either way.
    int Play(const Script& script, const std::string& name, const std::function<bool()>& boot);

    // A line of the trace, stamped with the played frame and its virtual seconds.
    void Trace(const std::string& line);
    const TraceLine& TraceSink() const { return trace_; }

    // Played frames so far (frames of standstill not counted).
    std::int64_t PlayedFrames() const { return played_; }

private:
    enum class Result { Done, Waiting, Failed };

    bool RunSetup(const ScriptCommand& command);
    Result Poll(const ScriptCommand& command);
    Result DragChain(ui::EventSystem* events);
    bool Acts(const ScriptCommand& command) const;
    // One frame: played, or a standstill while a post is in flight. True when it was played.
    bool Frame();
    void Fail(const ScriptCommand& command, const std::string& why);
    void Summary();
    // The end's checks: every ERROR line named by an `expect error`, and no secret the stand-in
    // handed out in the trace or on standard error. False when one fails (traced).
    bool EndChecks();
    std::string Header() const;
    std::int64_t FramesFor(double seconds) const;

    Setup setup_;
    TraceLine trace_;
    std::deque<std::string> last_;
    std::unique_ptr<PlayWatch> watch_;
    std::unique_ptr<ScriptedTaps> taps_;
    std::unique_ptr<ScenarioReader> reader_;
    std::unique_ptr<ScenarioTaps> scenario_;
    bool booted_ = false;
    bool pushRaised_ = false;
    bool pushArrived_ = false;
    int tokenWaits_ = 0;
    bool failed_ = false;
    std::int64_t played_ = 0;
    std::chrono::steady_clock::time_point realStart_;
    // The current command's state.
    std::int64_t began_ = 0;     // the played frame its wait began
    std::int64_t until_ = -1;    // advance: the played frame it ends at
    // What waits have consumed: arrivals and closings are waited for in order, calls per path.
    std::size_t arrivalCursor_ = 0;
    std::size_t closedCursor_ = 0;
    std::map<std::string, int> callsWaited_;
    std::vector<std::string> milestones_;
    // drag chain: the cells of the chain being drawn and the next pointer step along them.
    std::vector<std::pair<std::int32_t, std::int32_t>> chain_;
    std::size_t chainStep_ = 0;
    // tap ... showing: why the last try found no row to tap (empty: a row was found).
    std::string showingRefusal_;
    // Every line traced (for the end's secret search), the ERROR lines among them and the texts
    // the script expects errors to hold.
    std::vector<std::string> all_;
    std::vector<std::string> errors_;
    std::vector<std::string> expectedErrors_;
    // expect acted-once: per path, the request log's length at its previous check.
    std::map<std::string, std::size_t> actedSeen_;
};

}  // namespace qx::client
