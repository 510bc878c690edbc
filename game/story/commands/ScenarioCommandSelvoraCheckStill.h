#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "CheckStill": shows the stills that the current story step of the character named by
// "selected_character" has released, in a viewer made under the scenario UI canvas; the wait ends
// when the viewer is closed. No stills, and a name that matches no character or no record of the
// player's, end the wait 1 s after the command started (the latter logged).
class ScenarioCommandSelvoraCheckStill : public scenario::Command {
public:
    static constexpr double NoStillWaitSeconds = 1;

    ScenarioCommandSelvoraCheckStill(const scenario::SheetRow& row, engine::Handle<engine::GameObject> canvas,
                                     std::shared_ptr<const engine::Template> stillViewer)
        : Command(row), canvas_(canvas), stillViewer_(std::move(stillViewer)) {}

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    engine::Handle<engine::GameObject> canvas_;
    std::shared_ptr<const engine::Template> stillViewer_;
};

}  // namespace Selvora::Scripts::Scenario
