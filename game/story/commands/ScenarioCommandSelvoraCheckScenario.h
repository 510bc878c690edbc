#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "CheckScenario": asks the server which story episode is due and offers it on the start panel;
// the panel's next tap ends the wait and jumps to "{Spell}_Ep{chapter}-{episode}". A refusal ends
// the wait 1 s after its dialog has closed; so does a call that ends without calling back
// (transport failure, maintenance, an unreadable answer, a status neither "Success" nor
// "Error"), logged, so the scenario never waits on an answer that will not come.
class ScenarioCommandSelvoraCheckScenario : public scenario::Command {
public:
    static constexpr double RefusedWaitSeconds = 1;

    ScenarioCommandSelvoraCheckScenario(const scenario::SheetRow& row,
                                        engine::Handle<engine::GameObject> scenarioStart)
        : Command(row), scenarioStart_(scenarioStart) {}

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

    // "{0}_Ep{1}-{2}".
    static std::string EpisodeLabel(const std::string& spell, std::int32_t chapter, std::int32_t episode);

private:
    engine::Handle<engine::GameObject> scenarioStart_;
};

}  // namespace Selvora::Scripts::Scenario
