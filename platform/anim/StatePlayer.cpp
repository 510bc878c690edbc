/*
 * Counts a state's clip down in scaled frame time, with a negative remainder meaning no end is
 * pending.
 */
#include "platform/anim/StatePlayer.h"

#include "platform/engine/Time.h"

namespace anim {

void StatePlayer::Play(std::string_view stateName) {
    current_ = std::string(stateName);
    played_.push_back(current_);
    const auto length = lengths_.find(stateName);
    remaining_ = length == lengths_.end() ? -1.0f : length->second;
}

void StatePlayer::Update() {
    if (remaining_ < 0) return;
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ > 1e-6f) return;
    // Cleared before the event runs, so an event that calls Play keeps its new countdown.
    remaining_ = -1;
    const auto end = ends_.find(current_);
    if (end != ends_.end() && end->second) end->second();
}

}  // namespace anim
