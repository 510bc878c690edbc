#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// A widget's event. Two kinds of listeners: persistent ones, which the content wires into the
// template, and run-time ones, which code adds while the game runs. RemoveAllListeners removes
// the run-time ones only, so a screen's own handling can be taken off a button while what the
// content wired stays. Invoke calls the persistent listeners, then the run-time ones in the order
// added; listeners added during an Invoke wait for the next one, listeners removed during it are
// not called. A listener's exception leaves Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UiEvent() = default;
    // Listeners are let go after the lists are empty: a listener whose release removes listeners
    // (a subscription's disposal) finds nothing to remove.
    ~UiEvent() {
        auto persistent = std::move(persistent_);
        auto runtime = std::move(runtime_);
        persistent_.clear();
        runtime_.clear();
    }
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Listener listener) {
        runtime_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(listener), true}));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if ((*it)->Id == id) {
                const auto released = *it;
                released->Live = false;
                runtime_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() {
        auto released = std::move(runtime_);
        runtime_.clear();
        for (auto& entry : released) entry->Live = false;
    }
    void AddPersistentListener(Listener listener) {
        persistent_.push_back(std::make_shared<Entry>(Entry{0, std::move(listener), true}));
    }
    std::int32_t persistentEventCount() const { return static_cast<std::int32_t>(persistent_.size()); }
    std::int32_t listenerCount() const { return static_cast<std::int32_t>(runtime_.size()); }

    void Invoke(Args... args) {
        std::vector<std::shared_ptr<Entry>> calls = persistent_;
        calls.insert(calls.end(), runtime_.begin(), runtime_.end());
        for (const auto& entry : calls)
            if (entry->Live) entry->Call(args...);
    }

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
        bool Live;
    };

    std::vector<std::shared_ptr<Entry>> persistent_;
    std::vector<std::shared_ptr<Entry>> runtime_;
    ListenerId lastId_ = 0;
};

}  // namespace ui
