#pragma once

#include <cstdint>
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
// dialog, each server call (path, attempts, status) and every other line the game logs (as LOG,
// WARN or ERROR). Secrets stay out: the calls' own lines carry none, the game logs none, and
// texts are read from what a player sees.
class PlayWatch {
public:
    PlayWatch(engine::Engine& engine, TraceLine trace, std::shared_ptr<PostedLines> posted);
    ~PlayWatch();
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    // Once a frame, after it: the dialogs and panels opened and closed since the last poll.
    void Poll();
    // The posted lines not yet traced (each call's answer traces those before it).
    void Flush();

    // The scenes the navigation event has arrived at, in order ("Home").
    const std::vector<std::string>& Arrivals() const { return arrivals_; }
    // Calls traced so far, by path.
    const std::map<std::string, int>& Calls() const { return calls_; }
    int CallCount(const std::string& path) const;
    // The title and message of each dialog or panel closed so far, in order.
    const std::vector<std::string>& Closed() const { return closed_; }
    // Whether a dialog or panel up now (and traced) has `text` in its title or message.
    bool IsShown(const std::string& text) const;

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
    std::vector<std::string> closed_;
    std::map<std::int32_t, Shown> shown_;
    std::unordered_map<const std::type_info*, Watched> types_;
    std::unordered_map<std::int32_t, Object> objects_;
    std::uint64_t polls_ = 0;
    std::unordered_set<std::int32_t> now_;  // the objects up at this poll, kept to reuse its buckets
    std::shared_ptr<PostedLines> posted_;
};

}  // namespace qx::client
