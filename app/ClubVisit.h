#pragma once

#include <cstddef>
#include <string>

#include "app/ScriptedTaps.h"
#include "platform/engine/events/Connection.h"

namespace qx::client {

class PlayWatch;

// Plays a scenario (the club's, the tutorial's club step) by taps until the navigation event next
// arrives at a scene: each tap waits until the screen has stood still for a moment, then goes to
// what waits for the player (a panel's button, a choice - the menu's `action`, else the first -,
// or the line on screen). Lines, choices and jumps go to the trace.
class ScenarioTaps {
public:
    ScenarioTaps(TraceLine trace, std::string untilScene, std::string action);
    ~ScenarioTaps();
    ScenarioTaps(const ScenarioTaps&) = delete;
    ScenarioTaps& operator=(const ScenarioTaps&) = delete;

    // Once a frame: true once the arrival has come; its place in the watch's arrivals in `arrival`.
    bool Poll(const PlayWatch& watch, std::size_t& arrival);

private:
    TraceLine trace_;
    std::string until_;
    std::string action_;
    bool started_ = false;
    std::size_t arrivalsBefore_ = 0;
    int still_ = 0;  // frames the screen has waited for the same target
    std::int32_t target_ = 0;
    engine::Connection recorded_;
};

}  // namespace qx::client
