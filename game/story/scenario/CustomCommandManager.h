#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/scenario/EngineParts.h"
#include "platform/scenario/commands/Command.h"

namespace Selvora::Scripts::Scenario {

// The story's registrar: turns its 19 command ids into the story's commands, and names no other
// feature's; a feature whose screens need a command of its own adds a `scenario::CommandTable`
// beside the engine from its content. The commands that hold the scenario report the extra id
// "WaitCustom" and set the custom input trigger when done.
class CustomCommandManager : public scenario::CustomCommandRegistrar {
public:
    static constexpr std::string_view CommandCheckScenario = "CheckScenario";
    static constexpr std::string_view CommandSelvoraLottery = "SelvoraLottery";
    static constexpr std::string_view CommandSelvora = "Selvora";
    static constexpr std::string_view CommandSelvoraVoice = "SelvoraVoice";
    static constexpr std::string_view CommandSelvoraOrder = "SelvoraOrder";
    static constexpr std::string_view CommandSelvoraPresent = "SelvoraPresent";
    static constexpr std::string_view CommandSelvoraHeartGauge = "SelvoraHeartGauge";
    static constexpr std::string_view CommandPlayerTalk = "PlayerTalk";
    static constexpr std::string_view CommandPlayerQuestion = "PlayerQuestion";
    static constexpr std::string_view CommandSelvoraTalk = "SelvoraTalk";
    static constexpr std::string_view CommandSelvoraQuestion = "SelvoraQuestion";
    static constexpr std::string_view CommandSelvoraQuestionTalk = "SelvoraQuestionTalk";
    static constexpr std::string_view CommandSelvoraTalkSelection = "SelvoraSelectionTalk";
    static constexpr std::string_view CommandSelvoraQuestionSelection = "SelvoraSelectionQuestion";
    static constexpr std::string_view CommandCheckStill = "CheckStill";
    static constexpr std::string_view CommandTutorialInputName = "InputName";
    static constexpr std::string_view CommandTutorialSelectCharacter = "SelectCharacter";
    static constexpr std::string_view CommandTutorialTapTarget = "TapTarget";
    static constexpr std::string_view CommandTutorialSetScene = "SetScene";

    static constexpr std::string_view ScenarioMenuLabelTalk = "Game_Talk";
    static constexpr std::string_view ScenarioMenuLabelQuestion = "Game_Question";
    static constexpr std::string_view ScenarioMenuLabelOrder = "Game_Order";
    static constexpr std::string_view ScenarioMenuLabelPresent = "Game_Present";

    // The ids in the factory's order of comparison.
    static constexpr std::array<std::string_view, 19> CommandIds = {
        CommandCheckScenario,         CommandSelvoraLottery,      CommandSelvora,
        CommandSelvoraVoice,          CommandSelvoraOrder,        CommandSelvoraPresent,
        CommandSelvoraHeartGauge,     CommandPlayerTalk,          CommandPlayerQuestion,
        CommandSelvoraTalk,           CommandSelvoraQuestion,     CommandSelvoraQuestionTalk,
        CommandSelvoraTalkSelection,  CommandSelvoraQuestionSelection, CommandCheckStill,
        CommandTutorialInputName,     CommandTutorialSelectCharacter, CommandTutorialTapTarget,
        CommandTutorialSetScene};

    // Content fields.
    std::shared_ptr<const engine::Template> _selecterList;
    std::shared_ptr<const engine::Template> _selecterDetail;
    std::shared_ptr<const engine::Template> _tutorialTapTarget;
    engine::Handle<engine::GameObject> _selvoraScenarioStart;
    std::shared_ptr<const engine::Template> _selvoraStillViewer;
    std::shared_ptr<const engine::Template> _selvoraOrderPanel;
    std::shared_ptr<const engine::Template> _selvoraAvatarPresentDetail;
    std::shared_ptr<const engine::Template> _selvoraPresentDetail;
    engine::Handle<engine::GameObject> _selvoraHeartGauge;
    engine::Handle<engine::GameObject> _scenarioUiCanvas;

    void OnBootInit(scenario::PlayEngine& engine) override;
    void OnClear() override {}

    // Exact, case-sensitive comparison in CommandIds order; any other id leaves `command` as it is.
    void CreateCustomCommand(const std::string& id, const scenario::SheetRow& row, scenario::SettingData& setting,
                             std::unique_ptr<scenario::Command>& command);
    // Bound by the content to the selection event: logs the chosen item's jump label.
    void OnSelectedSelectionItem(scenario::SelectionManager& selection);
    // Binds OnSelectedSelectionItem to the selection event for this registrar's lifetime.
    void BindSelection(scenario::SelectionManager& selection);

protected:
    // The command of the id at `index` in CommandIds; null while its class has not been built.
    virtual std::unique_ptr<scenario::Command> MakeCommand(std::size_t index, const scenario::SheetRow& row,
                                                           scenario::SettingData& setting);

private:
    engine::Connection selection_;
};

}  // namespace Selvora::Scripts::Scenario
