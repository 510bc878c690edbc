#pragma once

namespace ui {

enum class TapOutcome {
    // The finger reached its target: a press handler took it (and a click, when it has one).
    Reached,
    // Another graphic lies over the target's centre (the blocker).
    Blocked,
    // The finger landed on a selectable that is not interactable (the blocker), itself or through
    // a canvas group.
    NotInteractable,
    // The finger landed on a graphic that nothing above handles (the blocker).
    Unhandled,
    // No graphic catches fingers at that point.
    Missed,
    // The target is inactive, not under a canvas or off the screen: no finger was put down.
    NotShown,
};

}  // namespace ui
