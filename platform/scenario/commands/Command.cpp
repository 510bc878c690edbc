/*
 * Builds text and choice commands from sheet rows and runs them against the engine's parts. The
 * constructors read and check the cells, so a bad label or PageCtrl throws at parsing and not
 * during play. Run hands the content to the page or the selection, and the engine then polls
 * IsWaiting until the command lets playback go on.
 */
#include "platform/scenario/commands/Command.h"

#include "platform/scenario/PlayEngine.h"

namespace scenario {

std::string Command::ParseScenarioLabel(std::string_view column) const {
    std::string label = row_.ParseCell(column);
    // Only one leading star is dropped: "*Start" gives "Start", and "*" alone is left empty and
    // throws.
    if (label.starts_with('*')) label.erase(0, 1);
    if (label.empty()) throw RowParseException(row_.Describe("the label in " + std::string(column) + " is empty"));
    return label;
}

TextCommand::TextCommand(const SheetRow& row, SettingData& setting)
    : Command(row),
      speaker_(row.ParseCellOptional("Arg1", "")),
      text_(row.ParseCell("Text")),
      pageCtrl_(row.ParseCellOptional("PageCtrl", "")) {
    (void)setting;
    if (!pageCtrl_.empty() && pageCtrl_ != "Input" && pageCtrl_ != "Next")
        throw RowParseException(row.Describe("PageCtrl is \"" + pageCtrl_ + "\", not Input or Next"));
}

// The Text column is not read here, so text_ must be filled before Run, which passes it to the
// page and the record.
TextCommand::TextCommand(const SheetRow& row, SettingData& setting, LineGivenLater)
    : Command(row), speaker_(row.ParseCellOptional("Arg1", "")), pageCtrl_(row.ParseCellOptional("PageCtrl", "")) {
    (void)setting;
    if (!pageCtrl_.empty() && pageCtrl_ != "Input" && pageCtrl_ != "Next")
        throw RowParseException(row.Describe("PageCtrl is \"" + pageCtrl_ + "\", not Input or Next"));
}

void TextCommand::Run(PlayEngine& engine) {
    // An empty PageCtrl acts like "Input": only "Next" passes false.
    engine.GetPage().BeginPage({speaker_, text_, pageCtrl_}, pageCtrl_ != "Next");
    engine.AddRecord({PlayEvent::Kind::Text, speaker_, text_, {}});
}

bool TextCommand::IsWaiting(PlayEngine& engine) { return engine.GetPage().IsBusy(); }

SelectionCommand::SelectionCommand(const SheetRow& row, SettingData& setting)
    : Command(row), jumpLabel_(ParseScenarioLabel("Arg1")), text_(row.ParseCell("Text")) {
    (void)setting;
}

SelectionCommand::SelectionCommand(const SheetRow& row, SettingData& setting, TextGivenLater)
    : Command(row), jumpLabel_(ParseScenarioLabel("Arg1")) {
    (void)setting;
}

void SelectionCommand::Run(PlayEngine& engine) { engine.GetSelection().AddSelection({text_, jumpLabel_, row_}); }

// In a run of three choices only the last one adds the wait, so all three are offered before
// playback stops. A null next, as after the last command, fails the cast and adds the wait too.
std::vector<std::string> SelectionCommand::ExtraCommandIds(const Command* next) const {
    if (dynamic_cast<const SelectionCommand*>(next) != nullptr) return {};
    return {std::string(CommandId::SelectionWait)};
}

}  // namespace scenario
