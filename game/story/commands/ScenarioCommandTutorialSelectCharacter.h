#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/manager/Held.h"
#include "game/data/master/characters/Character.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SelectCharacter": the player picks a character in the picker, looks at it in the detail panel
// (closing it offers a fresh picker) and enters it; the account is then made with the stored
// "TutorialName" and that character, the identity stored, "player_name" and "selected_character"
// set, and the scenario jumps to "Tutorial_" + the character's Spell, or, when the chapters hold no
// such label, logs a warning and goes on at the next row. A refused or failed creation
// offers a fresh picker once its dialog has closed, so the scenario never waits with nothing on
// screen.
class ScenarioCommandTutorialSelectCharacter : public scenario::Command {
public:
    static constexpr const char* LabelPrefix = "Tutorial_";

    ScenarioCommandTutorialSelectCharacter(const scenario::SheetRow& row, engine::Handle<engine::GameObject> canvas,
                                           std::shared_ptr<const engine::Template> selecterList,
                                           std::shared_ptr<const engine::Template> selecterDetail)
        : Command(row),
          canvas_(canvas),
          selecterList_(std::move(selecterList)),
          selecterDetail_(std::move(selecterDetail)) {}

    void Run(scenario::PlayEngine& engine) override;
    // Always "WaitCustom".
    std::vector<std::string> ExtraCommandIds(const Command* next) const override;

private:
    engine::Handle<engine::GameObject> canvas_;
    std::shared_ptr<const engine::Template> selecterList_;
    std::shared_ptr<const engine::Template> selecterDetail_;
};

}  // namespace Selvora::Scripts::Scenario
