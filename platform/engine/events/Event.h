#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/events/Connection.h"

namespace engine {

// A synchronous notification with any number of listeners, called in connection order.
// Re-entrant: a listener may connect (the newcomer hears only later emissions), disconnect itself
// or others (a disconnected listener is not called again, even within the current emission), emit
// again, or destroy the event's owner.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Listener listener) {
        if (!state_) state_ = std::make_shared<State>();
        const std::uint64_t id = state_->NextId++;
        state_->Slots.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Connection([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                std::erase_if(state->Slots, [id](const Slot& s) { return s.Id == id; });
            }
        });
    }

    void Emit(Args... args) {
        if (!state_ || state_->Slots.empty()) return;
        const std::shared_ptr<State> keep = state_;  // the owner may be destroyed by a listener
        const std::vector<Slot> snapshot = keep->Slots;
        for (const Slot& slot : snapshot) {
            const bool stillConnected = std::any_of(keep->Slots.begin(), keep->Slots.end(),
                                                    [&](const Slot& s) { return s.Id == slot.Id; });
            if (stillConnected) (*slot.Call)(args...);
        }
    }

    std::size_t listenerCount() const { return state_ ? state_->Slots.size() : 0; }

private:
    struct Slot {
        std::uint64_t Id;
        std::shared_ptr<Listener> Call;
    };
    struct State {
        std::vector<Slot> Slots;
        std::uint64_t NextId = 1;
    };
    // Made by the first connection: most events (every object's destroy notice) never get one.
    std::shared_ptr<State> state_;
};

}  // namespace engine
