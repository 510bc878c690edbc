/*
 * Turns fed button and back-key changes into per-frame state. Setters touch only the feed, and
 * BeginFrame moves it into the state the queries compare, so answers stay the same throughout a
 * frame.
 */
#include "platform/engine/device/Input.h"

#include "platform/engine/Engine.h"

namespace engine {

Input& Input::Current() { return Engine::Current().Input(); }

bool Input::GetMouseButton(std::int32_t button) const {
    return Valid(button) && held_[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(std::int32_t button) const {
    const auto b = static_cast<std::size_t>(button);
    // Valid comes first so that a negative button, now a huge index, never reaches the arrays.
    return Valid(button) && held_[b] && !previous_[b];
}

bool Input::GetMouseButtonUp(std::int32_t button) const {
    const auto b = static_cast<std::size_t>(button);
    return Valid(button) && !held_[b] && previous_[b];
}

void Input::SetMouseButton(std::int32_t button, bool pressed) {
    if (Valid(button)) feed_[static_cast<std::size_t>(button)] = pressed;
}

void Input::BeginFrame() {
    backKeyDown_ = backKeyQueued_;
    backKeyQueued_ = false;
    // Must precede the copy from feed_; otherwise both arrays would match and no press or release
    // would show.
    previous_ = held_;
    held_ = feed_;
}

}  // namespace engine
