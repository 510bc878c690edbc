#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/ScriptedTaps.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/log/LogEntry.h"
#include "platform/rx/disposables/Disposable.h"

namespace engine {
class Component;
class Engine;
}

namespace qx::client {

// One step of a scripted play: it waits until Ready holds (polled once a frame, after the
// frame), then runs Act once; waiting longer than FrameLimit frames stalls the play.
struct PlayStep {
    std::string Description;
    std::function<bool()> Ready;  // null: ready at once
    std::function<void()> Act;    // null: nothing to do
    std::int64_t FrameLimit = 1800;
};

// A play: its steps in order. The play has ended when the last step has run, so its end
// condition is its last step; a longer play appends steps (see Play::Append).
struct Road {
    std::string Name;
    std::vector<PlayStep> Steps;
};

// Lines from other threads (the stand-in's request log), handed to the watch's next poll.
class PostedLines {
public:
    void Post(std::string line);
    std::vector<std::string> Drain();

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// What the trace shows besides the steps, from the game as it runs: each scene move, each
// dialog and panel opened and closed (with its title and message), the progress of a progress
// dialog, each server call (path, attempts, status) and what the game logs as a warning or an
// error. Secrets stay out: the calls' own lines carry none, and texts are read from what a
// player sees.
class PlayWatch {
public:
    PlayWatch(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted);
    ~PlayWatch();
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    // Once a frame, after it: the posted lines, then the dialogs and panels opened and closed
    // since the last poll.
    void Poll();

    // Whether the navigation event has arrived at the scene of this name ("Home").
    bool HasArrivedAt(const std::string& sceneName) const;
    // How often the navigation event has arrived at the scene of this name.
    int ArrivalCount(const std::string& sceneName) const;
    // Calls traced so far whose path is `path`.
    int CallCount(const std::string& path) const;
    // Whether a dialog or panel whose message reads `message` has closed since the play began.
    bool HasClosed(const std::string& message) const;

private:
    struct Shown {
        std::string Kind, Name, Title, Message;
        float Progress = -1;
        bool Reported = false;
    };
    // What the watch makes of a component type, found once per type.
    struct Watched {
        std::string Name;
        bool Dialog = false;    // a dialog frame
        bool Shown = false;     // a dialog or a panel: traced while up
        bool Progress = false;  // a progress dialog
    };
    // The object's first component of a shown type, found again only when its components change.
    struct Object {
        std::size_t Components = 0;
        std::ptrdiff_t Index = -1;  // -1: none shown
        const engine::Component* At = nullptr;
        const Watched* Type = nullptr;
        std::uint64_t Seen = 0;  // the poll that last found the object
    };
    const Watched& Classify(const engine::Component& component);
    void OnLog(const engine::LogEntry& entry);
    void Report(const Shown& shown, const char* what);

    TraceLine trace_;
    rx::Disposable navigated_;
    engine::Connection log_;
    std::vector<std::string> arrivals_;
    std::map<std::string, int> calls_;
    std::vector<std::string> closedMessages_;
    std::map<std::int32_t, Shown> shown_;
    std::unordered_map<const std::type_info*, Watched> types_;
    std::unordered_map<std::int32_t, Object> objects_;
    std::uint64_t polls_ = 0;
    std::unordered_set<std::int32_t> now_;  // the objects up at this poll, kept to reuse its buckets
    std::shared_ptr<PostedLines> posted_;
};

// Runs a road on the engine's frames, with the watch's trace.
class Play {
public:
    enum class Outcome { Ended, Stalled, Quit, OutOfFrames };

    Play(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted = nullptr);

    PlayWatch& Watch() { return *watch_; }
    const TraceLine& Trace() const { return trace_; }
    ScriptedTaps& Taps() { return taps_; }

    // A step that taps the object of the name once it exists and takes taps.
    PlayStep Tap(const std::string& name, std::int64_t frameLimit = 1800);
    // A step that waits for the navigation event's arrival at a scene.
    PlayStep ArriveAt(const std::string& sceneName, std::int64_t frameLimit = 1800);
    // A step that waits for a traced call of the path to have answered.
    PlayStep Called(const std::string& path, std::int64_t frameLimit = 1800);

    // Whether an answer is outstanding: a transfer that runs beside the frames, in wall time.
    using Outstanding = std::function<bool()>;

    // Runs frames until the road has ended, a step has stalled, the game has quit or
    // `maxFrames` have run (0 or less: no limit but the steps'). Each frame's trace follows it.
    // While `outstanding` holds, `pause` is waited after a frame (wall time), so that the steps'
    // frame limits stay above an answer's time; otherwise the next frame runs at once.
    Outcome Run(const Road& road, std::int64_t maxFrames, const Outstanding& outstanding = {},
                std::chrono::microseconds pause = std::chrono::milliseconds(1));

    // Waits at most `limit` for the transfers to have something for the next frame.
    using WaitForAnswer = std::function<void(std::chrono::microseconds limit)>;
    // As above, but while `outstanding` holds the loop waits on the transfers through `wait`
    // instead of a fixed pause: a frame runs as soon as an answer's bytes are in, and at least
    // every `limit` while none come, so the steps' frame limits stay above an answer's time.
    Outcome Run(const Road& road, std::int64_t maxFrames, const Outstanding& outstanding,
                const WaitForAnswer& wait, std::chrono::microseconds limit = std::chrono::milliseconds(1));

private:
    engine::Engine& engine_;
    TraceLine trace_;
    std::unique_ptr<PlayWatch> watch_;
    ScriptedTaps taps_;
};

}  // namespace qx::client
