#pragma once

#include <string>
#include <vector>

#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "InputName": in place of every loaded scene loads the empty scene directly (no scene flow, so no
// hooks, fade or navigation event), then asks for the player's name in the input dialog; a valid
// OK stores the name as typed under "TutorialName" and ends the wait. The dialog offers OK only
// for 1 to 8 UTF-16 units without combining marks, so there is no failure path.
class ScenarioCommandTutorialInputName : public scenario::Command {
public:
    using Command::Command;

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;
};

}  // namespace Selvora::Scripts::Scenario
