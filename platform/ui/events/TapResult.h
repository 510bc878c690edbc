#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/TapOutcome.h"

namespace ui {

// What one headless tap did.
struct TapResult {
    TapOutcome outcome = TapOutcome::Missed;
    engine::Vector2 position;
    // The top graphic's object under the finger.
    engine::Handle<engine::GameObject> hit;
    // The object that took the press.
    engine::Handle<engine::GameObject> pressed;
    // The object that took the click, operable; null when no click was delivered or the clicked
    // selectable was not interactable.
    engine::Handle<engine::GameObject> clicked;
    // What stopped the finger, for Blocked, NotInteractable and Unhandled.
    engine::Handle<engine::GameObject> blocker;

    bool reached() const { return outcome == TapOutcome::Reached; }
    // "reached 'OkButton'", "blocked by 'OverlayCanvas'"..., for test and play-through messages.
    std::string Describe() const;
};

}  // namespace ui
