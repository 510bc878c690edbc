/*
 * Fills in the text of choices and player lines just before the engine's own commands show them. A
 * choice finds its entry through its row's WaitType cell, since several choices can stand side by
 * side, while a player line finds it through "SelectedIndex", known once a choice is made. Each
 * Run stores the text in the row and the command, then lets the base class do the rest.
 */
#include "game/story/commands/ScenarioCommandSelvoraSelection.h"

#include <string>

#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

namespace {

// The cell is pasted in as text, not parsed: "2" gives "GameTalkTbl[2].SelectLabel", and a missing
// cell gives "GameTalkTbl[].SelectLabel".
std::string ChoiceText(scenario::PlayEngine& engine, const scenario::SheetRow& row, const char* table,
                       const char* field) {
    const std::string number = row.ParseCellOptional("WaitType", "");
    return engine.GetParam().GetParameterString(std::string(table) + "[" + number + "]." + field);
}

std::string ChosenLine(scenario::PlayEngine& engine, const char* table, const char* field) {
    const std::int32_t index = engine.GetParam().GetParameterInt("SelectedIndex");
    return engine.GetParam().GetParameterString(std::string(table) + "[" + std::to_string(index) + "]." + field);
}

}  // namespace

void ScenarioCommandSelvoraSelectionTalk::Run(scenario::PlayEngine& engine) {
    std::string text = ChoiceText(engine, row_, "GameTalkTbl", "SelectLabel");
    row_.SetCell("Text", text);
    // The cell takes its copy first because the string is moved away here; both must be set before
    // the base Run.
    SetText(std::move(text));
    SelectionCommand::Run(engine);
}

void ScenarioCommandSelvoraSelectionQuestion::Run(scenario::PlayEngine& engine) {
    std::string text = ChoiceText(engine, row_, "GameQuestionTbl", "SelectAnswer");
    row_.SetCell("Text", text);
    SetText(std::move(text));
    SelectionCommand::Run(engine);
}

void ScenarioCommandPlayerTalk::Run(scenario::PlayEngine& engine) {
    std::string line = ChosenLine(engine, "GameTalkTbl", "SelectContents");
    row_.SetCell("Text", line);
    SetText(std::move(line));
    TextCommand::Run(engine);
}

void ScenarioCommandPlayerQuestion::Run(scenario::PlayEngine& engine) {
    std::string line = ChosenLine(engine, "GameQuestionTbl", "PlayerAnswer");
    row_.SetCell("Text", line);
    SetText(std::move(line));
    TextCommand::Run(engine);
}

}  // namespace Selvora::Scripts::Scenario
