/*
 * Commands that take arguments read their cells once, while being constructed, so a missing
 * required cell throws before the command exists and Run uses only the stored strings. Run then
 * acts on the engine's graphic, parameters, selection or playback position. The two waiting
 * commands start their wait in Run and are held by a separate IsWaiting test.
 */
#include "platform/scenario/commands/EngineCommands.h"

#include "platform/scenario/PlayEngine.h"

namespace scenario {

CharacterCommand::CharacterCommand(const SheetRow& row, SettingData& setting)
    : Command(row), name_(row.ParseCell("Arg1")), pattern_(row.ParseCellOptional("Arg2", "")) {
    (void)setting;
}

void CharacterCommand::Run(PlayEngine& engine) {
    engine.GetGraphic().ShowCharacter(name_, pattern_);
    engine.AddRecord({PlayEvent::Kind::Character, name_, pattern_, {}});
}

JumpCommand::JumpCommand(const SheetRow& row) : Command(row), label_(ParseScenarioLabel("Arg1")) {}

void JumpCommand::Run(PlayEngine& engine) { engine.JumpScenario(label_); }

ParamCommand::ParamCommand(const SheetRow& row)
    : Command(row), name_(row.ParseCell("Arg1")), value_(row.ParseCellOptional("Arg2", "")) {}

void ParamCommand::Run(PlayEngine& engine) { engine.GetParam().SetParameterString(name_, value_); }

JumpIfCommand::JumpIfCommand(const SheetRow& row)
    : Command(row),
      name_(row.ParseCell("Arg1")),
      value_(row.ParseCellOptional("Arg2", "")),
      label_(ParseScenarioLabel("Arg3")) {}

void JumpIfCommand::Run(PlayEngine& engine) {
    // The comparison is on text and exact. An empty Arg2 matches a parameter that reads as empty,
    // and on a mismatch no jump is asked for.
    if (engine.GetParam().AsText(name_) == value_) engine.JumpScenario(label_);
}

void EndScenarioCommand::Run(PlayEngine& engine) { engine.EndScenario(); }

void SelectionWaitCommand::Run(PlayEngine& engine) { engine.GetSelection().Show(engine); }

bool SelectionWaitCommand::IsWaiting(PlayEngine& engine) { return engine.GetSelection().IsShowing(); }

void WaitCustomCommand::Run(PlayEngine& engine) { engine.BeginCustomWait(); }

// Inverted: the row is released by the test that gets the trigger.
bool WaitCustomCommand::IsWaiting(PlayEngine& engine) { return !engine.TakeCustomTrigger(); }

}  // namespace scenario
