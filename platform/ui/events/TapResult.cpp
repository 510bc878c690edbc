/*
 * Turns a tap's outcome into one line of text, naming the pressed object or the blocker where the
 * outcome has one.
 */
#include "platform/ui/events/TapResult.h"

namespace ui {

namespace {

// The handle is tested first because a tap may destroy its own target before the result is
// described.
std::string Quoted(const engine::Handle<engine::GameObject>& object) {
    return object ? "'" + object->name() + "'" : std::string("(destroyed)");
}

}  // namespace

std::string TapResult::Describe() const {
    switch (outcome) {
        case TapOutcome::Reached:
            return "reached " + Quoted(pressed);
        case TapOutcome::Blocked:
            return "blocked by " + Quoted(blocker);
        case TapOutcome::NotInteractable:
            return "not interactable: " + Quoted(blocker);
        case TapOutcome::Unhandled:
            return "unhandled on " + Quoted(blocker);
        case TapOutcome::Missed:
            return "missed: nothing catches fingers there";
        case TapOutcome::NotShown:
            return "not shown: inactive, not under a canvas or off the screen";
    }
    // Serves values outside the enum; with no default label, compilers can warn when a new outcome
    // lacks a case.
    return {};
}

}  // namespace ui
