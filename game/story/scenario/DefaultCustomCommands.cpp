/*
 * Adds a static factory to the engine's parser at boot; for the id "DebugLog" it builds a command
 * that logs the row's Text when run. The cell is read at construction, so Run needs no row.
 */
#include "game/story/scenario/DefaultCustomCommands.h"

#include "platform/engine/log/Debug.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

ScenarioCommandDebugLog::ScenarioCommandDebugLog(const scenario::SheetRow& row)
    : Command(row), log(row.ParseCell("Text")) {}

void ScenarioCommandDebugLog::Run(scenario::PlayEngine& engine) {
    (void)engine;
    engine::Debug::Log(log);
}

CustomScenarioCommandText::CustomScenarioCommandText(const scenario::SheetRow& row)
    : Command(row), log(row.ParseCell("Text")) {}

void CustomScenarioCommandText::Run(scenario::PlayEngine& engine) {
    (void)engine;
    engine::Debug::Log(log);
}

void DefaultCustomCommands::OnBootInit(scenario::PlayEngine& engine) {
    // The factory is static, so the parser's entry is not bound to this registrar object.
    engine.Parser().AddCreateCustomCommandFromId(&DefaultCustomCommands::CreateCustomCommand);
}

void DefaultCustomCommands::CreateCustomCommand(const std::string& id, const scenario::SheetRow& row,
                                                scenario::SettingData& setting,
                                                std::unique_ptr<scenario::Command>& command) {
    (void)setting;
    // The comparison is case-sensitive; "debuglog" leaves command untouched.
    if (id == "DebugLog") command = std::make_unique<ScenarioCommandDebugLog>(row);
}

}  // namespace Selvora::Scripts::Scenario
