#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/events/Connection.h"
#include "platform/rx/disposables/Disposable.h"

namespace scenario {
struct PlayEvent;
}

namespace Content::Scenario {

// One trace line of what the engine did: "SCENARIO line <speaker>: <text>", "SCENARIO choices a |
// b", "SCENARIO chose a -> <label>", "SCENARIO jump <label>", "SCENARIO character ...", "SCENARIO end".
std::string DescribePlayEvent(const scenario::PlayEvent& event);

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
