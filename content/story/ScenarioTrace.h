#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/events/Connection.h"
#include "platform/rx/disposables/Disposable.h"

namespace engine {
class GameObject;
}

namespace scenario {
class PlayEngine;
struct PlayEvent;
}

namespace Content::Scenario {

// One trace line of what the engine did: "SCENARIO line <speaker>: <text>", "SCENARIO choices a |
// b", "SCENARIO chose a -> <label>", "SCENARIO jump <label>", "SCENARIO character ...", "SCENARIO end".
std::string DescribePlayEvent(const scenario::PlayEvent& event);

// What in the club scenario waits for the player's tap now, most urgent first: a command panel's
// button that a finger reaches (an order, the present's Yes - or No when Yes is off -, the not-held popup's No, the
// still viewer's close, the scenario-start button), a choice (the one jumping to `menuLabel`,
// else the first), or the engine's input object while a line waits. Null when nothing waits.
engine::GameObject* WaitingForTap(scenario::PlayEngine& play, const std::string& menuLabel);

// For the headless client: boots the scenario engine through its starter, jumps to a label and
// plays it as a player would, tapping the input object at each held line and the first choice of
// each selection; every line (speaker and text), choice and label jump goes to `print`.
class ScenarioTrace {
public:
    ScenarioTrace(std::string label, std::function<void(const std::string&)> print);
    ~ScenarioTrace();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Content::Scenario
