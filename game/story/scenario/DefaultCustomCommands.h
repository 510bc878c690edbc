#pragma once

#include <memory>
#include <string>

#include "platform/scenario/commands/Command.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/ui/View.h"

namespace Selvora::Scripts::Scenario {

// Writes the row's Text (a required cell) to the debug log and goes on.
class ScenarioCommandDebugLog : public scenario::Command {
public:
    explicit ScenarioCommandDebugLog(const scenario::SheetRow& row);
    void Run(scenario::PlayEngine& engine) override;

    std::string log;
};

// The same as ScenarioCommandDebugLog; no registrar makes it.
class CustomScenarioCommandText : public scenario::Command {
public:
    explicit CustomScenarioCommandText(const scenario::SheetRow& row);
    void Run(scenario::PlayEngine& engine) override;

    std::string log;
};

// The engine's default registrar: "DebugLog".
class DefaultCustomCommands : public scenario::CustomCommandRegistrar {
public:
    void OnBootInit(scenario::PlayEngine& engine) override;
    void OnClear() override {}

    static void CreateCustomCommand(const std::string& id, const scenario::SheetRow& row, scenario::SettingData& setting,
                                    std::unique_ptr<scenario::Command>& command);
};

// A message window of the content's own type for descriptions.
class DescriptionMessageWindow : public scenario::MessageWindow {
protected:
    void Awake() override { MessageWindow::Awake(); }
};

}  // namespace Selvora::Scripts::Scenario
