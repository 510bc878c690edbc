#pragma once

#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// "SelvoraSelectionTalk" / "SelvoraSelectionQuestion": one choice of the engine's selection whose
// text is the drawn entry named by the row's WaitType cell, taken as the cell holds it; the jump
// label and the other selection columns stay the row's own.
class ScenarioCommandSelvoraSelectionTalk : public scenario::SelectionCommand {
public:
    ScenarioCommandSelvoraSelectionTalk(const scenario::SheetRow& row, scenario::SettingData& setting)
        : SelectionCommand(row, setting, TextGivenLater{}) {}
    // "GameTalkTbl[n].SelectLabel".
    void Run(scenario::PlayEngine& engine) override;
};

class ScenarioCommandSelvoraSelectionQuestion : public scenario::SelectionCommand {
public:
    ScenarioCommandSelvoraSelectionQuestion(const scenario::SheetRow& row, scenario::SettingData& setting)
        : SelectionCommand(row, setting, TextGivenLater{}) {}
    // "GameQuestionTbl[n].SelectAnswer".
    void Run(scenario::PlayEngine& engine) override;
};

// "PlayerTalk" / "PlayerQuestion": the player's line of the entry named by "SelectedIndex", shown
// as the row's own columns make it.
class ScenarioCommandPlayerTalk : public scenario::TextCommand {
public:
    ScenarioCommandPlayerTalk(const scenario::SheetRow& row, scenario::SettingData& setting)
        : TextCommand(row, setting, LineGivenLater{}) {}
    // "GameTalkTbl[i].SelectContents".
    void Run(scenario::PlayEngine& engine) override;
};

class ScenarioCommandPlayerQuestion : public scenario::TextCommand {
public:
    ScenarioCommandPlayerQuestion(const scenario::SheetRow& row, scenario::SettingData& setting)
        : TextCommand(row, setting, LineGivenLater{}) {}
    // "GameQuestionTbl[i].PlayerAnswer".
    void Run(scenario::PlayEngine& engine) override;
};

}  // namespace Selvora::Scripts::Scenario
