#include "game/story/scenario/CustomCommandManager.h"

#include "game/story/commands/ScenarioCommandSelvoraCharacter.h"
#include "game/story/commands/ScenarioCommandSelvoraCheckScenario.h"
#include "game/story/commands/ScenarioCommandSelvoraCheckStill.h"
#include "game/story/commands/ScenarioCommandSelvoraHeartGauge.h"
#include "game/story/commands/ScenarioCommandSelvoraLottery.h"
#include "game/story/commands/ScenarioCommandSelvoraOrder.h"
#include "game/story/commands/ScenarioCommandSelvoraPresent.h"
#include "game/story/commands/ScenarioCommandSelvoraReply.h"
#include "game/story/commands/ScenarioCommandSelvoraSelection.h"
#include "game/story/commands/ScenarioCommandSelvoraVoice.h"
#include "game/story/commands/ScenarioCommandTutorialInputName.h"
#include "game/story/commands/ScenarioCommandTutorialSelectCharacter.h"
#include "game/story/commands/ScenarioCommandTutorialSetScene.h"
#include "game/story/commands/ScenarioCommandTutorialTapTarget.h"
#include "platform/engine/log/Debug.h"
#include "platform/scenario/PlayEngine.h"

namespace Selvora::Scripts::Scenario {

void CustomCommandManager::OnBootInit(scenario::PlayEngine& engine) {
    engine.Parser().AddCreateCustomCommandFromId(
        [self = engine::Handle<CustomCommandManager>(this)](const std::string& id, const scenario::SheetRow& row,
                                                            scenario::SettingData& setting,
                                                            std::unique_ptr<scenario::Command>& command) {
            if (CustomCommandManager* manager = self.Get()) manager->CreateCustomCommand(id, row, setting, command);
        });
}

void CustomCommandManager::CreateCustomCommand(const std::string& id, const scenario::SheetRow& row,
                                               scenario::SettingData& setting,
                                               std::unique_ptr<scenario::Command>& command) {
    for (std::size_t i = 0; i < CommandIds.size(); ++i) {
        if (id != CommandIds[i]) continue;
        if (auto made = MakeCommand(i, row, setting)) command = std::move(made);
        return;
    }
}

std::unique_ptr<scenario::Command> CustomCommandManager::MakeCommand(std::size_t index, const scenario::SheetRow& row,
                                                                     scenario::SettingData& setting) {
    // The command classes are added here as they are built.
    const std::string_view id = CommandIds[index];
    if (id == CommandCheckScenario) return std::make_unique<ScenarioCommandSelvoraCheckScenario>(row, _selvoraScenarioStart);
    if (id == CommandSelvoraLottery) return std::make_unique<ScenarioCommandSelvoraLottery>(row);
    if (id == CommandSelvora) return std::make_unique<ScenarioCommandSelvoraCharacter>(row, setting);
    if (id == CommandSelvoraVoice) return std::make_unique<ScenarioCommandSelvoraVoice>(row);
    if (id == CommandSelvoraOrder)
        return std::make_unique<ScenarioCommandSelvoraOrder>(row, _scenarioUiCanvas, _selvoraOrderPanel);
    if (id == CommandSelvoraPresent)
        return std::make_unique<ScenarioCommandSelvoraPresent>(row, _scenarioUiCanvas, _selvoraPresentDetail,
                                                               _selvoraAvatarPresentDetail);
    if (id == CommandSelvoraHeartGauge) return std::make_unique<ScenarioCommandSelvoraHeartGauge>(row, _selvoraHeartGauge);
    if (id == CommandPlayerTalk) return std::make_unique<ScenarioCommandPlayerTalk>(row, setting);
    if (id == CommandPlayerQuestion) return std::make_unique<ScenarioCommandPlayerQuestion>(row, setting);
    if (id == CommandSelvoraTalk) return std::make_unique<ScenarioCommandSelvoraTalk>(row, setting);
    if (id == CommandSelvoraQuestion) return std::make_unique<ScenarioCommandSelvoraQuestion>(row, setting);
    if (id == CommandSelvoraQuestionTalk) return std::make_unique<ScenarioCommandSelvoraQuestionTalk>(row, setting);
    if (id == CommandSelvoraTalkSelection) return std::make_unique<ScenarioCommandSelvoraSelectionTalk>(row, setting);
    if (id == CommandSelvoraQuestionSelection)
        return std::make_unique<ScenarioCommandSelvoraSelectionQuestion>(row, setting);
    if (id == CommandCheckStill)
        return std::make_unique<ScenarioCommandSelvoraCheckStill>(row, _scenarioUiCanvas, _selvoraStillViewer);
    if (id == CommandTutorialInputName) return std::make_unique<ScenarioCommandTutorialInputName>(row);
    if (id == CommandTutorialSelectCharacter)
        return std::make_unique<ScenarioCommandTutorialSelectCharacter>(row, _scenarioUiCanvas, _selecterList,
                                                                        _selecterDetail);
    if (id == CommandTutorialTapTarget) return std::make_unique<ScenarioCommandTutorialTapTarget>(row, _tutorialTapTarget);
    if (id == CommandTutorialSetScene) return std::make_unique<ScenarioCommandTutorialSetScene>(row);
    return nullptr;
}

void CustomCommandManager::OnSelectedSelectionItem(scenario::SelectionManager& selection) {
    if (const scenario::SelectionItem* item = selection.Selected()) engine::Debug::Log(item->JumpLabel);
}

void CustomCommandManager::BindSelection(scenario::SelectionManager& selection) {
    selection_ = selection.OnSelected().Connect(
        [self = engine::Handle<CustomCommandManager>(this)](scenario::SelectionManager& chosen) {
            if (CustomCommandManager* manager = self.Get()) manager->OnSelectedSelectionItem(chosen);
        });
}

}  // namespace Selvora::Scripts::Scenario
