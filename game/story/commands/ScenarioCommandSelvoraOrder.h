#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/clubs/CharacterActionData.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/Parameters.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// Puts an accepted order's or present's reaction into "Pose", "Expression", "Message" and the
// points into `pointName`. An answer without a reaction reads as 0 points and empty texts, so
// the content's lines show nothing stale.
void WriteCharacterAction(scenario::Parameters& param,
                          const std::shared_ptr<const VxModule::Database::CharacterActionData>& action,
                          const std::string& pointName, const std::string& place);

// "SelvoraOrder": the order panel under the scenario UI canvas, then the chosen order sent to the
// server. "IsOrder" tells the content whether an order went through; an accepted one merges the
// profile, replaces the item and character collections and writes the reaction with its points
// in "Point". The wait ends once: at once on close, after the refusal's dialog, on the answer,
// or when the call ended without an answer (logged, as a refusal).
class ScenarioCommandSelvoraOrder : public scenario::Command {
public:
    ScenarioCommandSelvoraOrder(const scenario::SheetRow& row, engine::Handle<engine::GameObject> canvas,
                                std::shared_ptr<const engine::Template> orderPanel)
        : Command(row), canvas_(canvas), orderPanel_(std::move(orderPanel)) {}

    void Run(scenario::PlayEngine& engine) override;
    // "WaitCustom" for a row whose Text and PageCtrl are empty; nothing otherwise.
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    engine::Handle<engine::GameObject> canvas_;
    std::shared_ptr<const engine::Template> orderPanel_;
};

}  // namespace Selvora::Scripts::Scenario
