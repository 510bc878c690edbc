/*
 * Connects the scenario parser to the game's own story commands. OnBootInit registers a callback
 * that the parser uses for custom ids; CreateCustomCommand looks up the id's position in
 * CommandIds, and MakeCommand runs the maker at the same position in Makers. The two tables are
 * linked by position alone, so their order is the main thing to keep when commands change.
 * BindSelection is separate from this path and logs the jump label of a selected choice.
 */
#include "game/story/scenario/CustomCommandManager.h"

#include <array>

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
    // The callback holds a handle, not this, so a parser that outlives the manager can still call
    // it; the command is then left untouched.
    engine.Parser().AddCreateCustomCommandFromId(
        [self = engine::Handle<CustomCommandManager>(this)](const std::string& id, const scenario::SheetRow& row,
                                                            scenario::SettingData& setting,
                                                            std::unique_ptr<scenario::Command>& command) {
            if (CustomCommandManager* manager = self.Get()) manager->CreateCustomCommand(id, row, setting, command);
        });
}

// The result goes out through command, which is written only when a maker returns an object. An id
// that is not in CommandIds leaves it exactly as the caller passed it, and so does a maker that
// returns null.
void CustomCommandManager::CreateCustomCommand(const std::string& id, const scenario::SheetRow& row,
                                               scenario::SettingData& setting,
                                               std::unique_ptr<scenario::Command>& command) {
    for (std::size_t i = 0; i < CommandIds.size(); ++i) {
        if (id != CommandIds[i]) continue;
        if (auto made = MakeCommand(i, row, setting)) command = std::move(made);
        // The search ends at the first match, so if an id were listed twice the later place would
        // never be used.
        return;
    }
}

namespace {

using Made = std::unique_ptr<scenario::Command>;
using Maker = Made (*)(CustomCommandManager&, const scenario::SheetRow&, scenario::SettingData&);

// Each story command's maker, in CommandIds order: a command is named once, beside its id's place.
template <class C>
Made WithSetting(CustomCommandManager&, const scenario::SheetRow& row, scenario::SettingData& setting) {
    // For commands built from the row and the setting data. The unused manager parameter stays so
    // that the function fits the Maker type and can sit in the table.
    return std::make_unique<C>(row, setting);
}
// For commands that need nothing but their row; the other two parameters are there for the shared
// signature.
template <class C>
Made RowOnly(CustomCommandManager&, const scenario::SheetRow& row, scenario::SettingData&) {
    return std::make_unique<C>(row);
}

// Entry i builds the command for CommandIds[i]: the id at index 1 gets the lottery command, the
// one at index 2 the character command. A new command needs its id and its maker inserted at the
// same index in both tables. The lambdas serve commands that need panels or other fields of the
// manager; they capture nothing, as a plain function pointer requires, and reach those fields
// through m.
constexpr auto Makers = std::to_array<Maker>({
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandSelvoraCheckScenario>(row, m._selvoraScenarioStart);
    },
    RowOnly<ScenarioCommandSelvoraLottery>,
    WithSetting<ScenarioCommandSelvoraCharacter>,
    RowOnly<ScenarioCommandSelvoraVoice>,
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandSelvoraOrder>(row, m._scenarioUiCanvas, m._selvoraOrderPanel);
    },
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandSelvoraPresent>(
            row, m._scenarioUiCanvas, m._selvoraPresentDetail, m._selvoraAvatarPresentDetail);
    },
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandSelvoraHeartGauge>(row, m._selvoraHeartGauge);
    },
    WithSetting<ScenarioCommandPlayerTalk>,
    WithSetting<ScenarioCommandPlayerQuestion>,
    WithSetting<ScenarioCommandSelvoraTalk>,
    WithSetting<ScenarioCommandSelvoraQuestion>,
    WithSetting<ScenarioCommandSelvoraQuestionTalk>,
    WithSetting<ScenarioCommandSelvoraSelectionTalk>,
    WithSetting<ScenarioCommandSelvoraSelectionQuestion>,
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandSelvoraCheckStill>(row, m._scenarioUiCanvas,
                                                                  m._selvoraStillViewer);
    },
    RowOnly<ScenarioCommandTutorialInputName>,
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandTutorialSelectCharacter>(row, m._scenarioUiCanvas,
                                                                        m._selecterList, m._selecterDetail);
    },
    [](CustomCommandManager& m, const scenario::SheetRow& row, scenario::SettingData&) -> Made {
        return std::make_unique<ScenarioCommandTutorialTapTarget>(row, m._tutorialTapTarget);
    },
    RowOnly<ScenarioCommandTutorialSetScene>,
});
// Compares lengths only: a forgotten id or maker stops the build, but two swapped entries compile,
// so the order has to be checked by hand.
static_assert(Makers.size() == CustomCommandManager::CommandIds.size(), "every id has its maker");

}  // namespace

std::unique_ptr<scenario::Command> CustomCommandManager::MakeCommand(std::size_t index, const scenario::SheetRow& row,
                                                                     scenario::SettingData& setting) {
    // An index past the table gives null, which CreateCustomCommand treats as no command made. Its
    // own loop stays below CommandIds.size(), which the assertion above makes equal to the table's
    // length.
    return index < Makers.size() ? Makers[index](*this, row, setting) : nullptr;
}

void CustomCommandManager::OnSelectedSelectionItem(scenario::SelectionManager& selection) {
    // Nothing is logged when the manager reports no selected item; the selection itself is not
    // changed here.
    if (const scenario::SelectionItem* item = selection.Selected()) engine::Debug::Log(item->JumpLabel);
}

void CustomCommandManager::BindSelection(scenario::SelectionManager& selection) {
    // The connection is kept in the selection_ member instead of being dropped at the end of this
    // call. The handler goes through a handle, so a selection made after the manager is gone does
    // nothing.
    selection_ = selection.OnSelected().Connect(
        [self = engine::Handle<CustomCommandManager>(this)](scenario::SelectionManager& chosen) {
            if (CustomCommandManager* manager = self.Get()) manager->OnSelectedSelectionItem(chosen);
        });
}

}  // namespace Selvora::Scripts::Scenario
