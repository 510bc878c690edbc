#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SelvoraPresent": the costume of the last episode of the selected character's current chapter.
// Held, the present detail asks for confirmation and a confirmed present is sent; an accepted one
// merges the profile, replaces the item, character, character-costume and owned-costume
// collections and writes the reaction with its points in "Love". Not held, the popup shows how
// the costume is made. "IsPresent" tells the content whether the present went through. The wait
// ends once: 1 s after the start when there is no costume, at once on a decline or the popup's
// close, after the refusal's dialog, on the answer, or when the call ended without an answer
// (logged, as a refusal).
class ScenarioCommandSelvoraPresent : public scenario::Command {
public:
    static constexpr double NoCostumeWaitSeconds = 1;

    ScenarioCommandSelvoraPresent(const scenario::SheetRow& row, engine::Handle<engine::GameObject> canvas,
                                  std::shared_ptr<const engine::Template> presentDetail,
                                  std::shared_ptr<const engine::Template> avatarPresentDetail)
        : Command(row),
          canvas_(canvas),
          presentDetail_(std::move(presentDetail)),
          avatarPresentDetail_(std::move(avatarPresentDetail)) {}

    void Run(scenario::PlayEngine& engine) override;
    // "WaitCustom" for a row whose Text and PageCtrl are empty; nothing otherwise.
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    engine::Handle<engine::GameObject> canvas_;
    std::shared_ptr<const engine::Template> presentDetail_;
    std::shared_ptr<const engine::Template> avatarPresentDetail_;
};

}  // namespace Selvora::Scripts::Scenario
