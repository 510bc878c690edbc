/*
 * Turns a sheet's rows into the ordered command list that a scenario runs, with the positions of
 * its labels. Each row goes first to the registered handlers and then, if none of them made a
 * command, to the engine's own id table. ParseSheet works in two passes: the first makes one
 * command per usable row, the second adds the extra commands and fixes the label indices. A row
 * that throws is logged and counted, and the rest of the sheet still parses.
 */
#include "platform/scenario/CommandParser.h"

#include "platform/engine/log/Debug.h"
#include "platform/scenario/commands/EngineCommands.h"

namespace scenario {

std::unique_ptr<Command> CommandParser::CreateEngineCommand(std::string_view id, const SheetRow& row,
                                                             SettingData& setting) {
    if (id == CommandId::Text) return std::make_unique<TextCommand>(row, setting);
    if (id == CommandId::Character) return std::make_unique<CharacterCommand>(row, setting);
    if (id == CommandId::Jump) return std::make_unique<JumpCommand>(row);
    if (id == CommandId::Param) return std::make_unique<ParamCommand>(row);
    if (id == CommandId::JumpIf) return std::make_unique<JumpIfCommand>(row);
    if (id == CommandId::EndScenario) return std::make_unique<EndScenarioCommand>(row);
    if (id == CommandId::Selection) return std::make_unique<SelectionCommand>(row, setting);
    if (id == CommandId::SelectionWait) return std::make_unique<SelectionWaitCommand>(row);
    if (id == CommandId::WaitCustom) return std::make_unique<WaitCustomCommand>(row);
    // Null is not an error here: CreateCommand and ParseSheet each turn it into a
    // RowParseException that names the row.
    return nullptr;
}

std::unique_ptr<Command> CommandParser::CreateCommand(const std::string& id, const SheetRow& row,
                                                       SettingData& setting) const {
    std::unique_ptr<Command> command;
    // The loop does not stop at the first handler that sets the command, so a later handler sees
    // the earlier result and can replace it.
    for (const CreateCommandFromId& handler : handlers_) handler(id, row, setting, command);
    if (!command) command = CreateEngineCommand(id, row, setting);
    if (!command) throw RowParseException(row.Describe("no command has the id \"" + id + "\""));
    return command;
}

CommandParser::ParsedSheet CommandParser::ParseSheet(const ChapterData::SheetData& sheet, SettingData& setting) const {
    struct Entry {
        std::unique_ptr<Command> Made;
        std::vector<std::string> Labels;
    };
    ParsedSheet parsed;
    std::vector<Entry> entries;
    entries.reserve(sheet.Rows.size());
    std::vector<std::string> labels;
    // The sheet's few command ids, each copied once: a row's id is a view into its cells.
    std::vector<std::string> ids;
    // The returned reference lasts only until the next new id grows the vector, so use it within
    // the one CreateCommand call.
    const auto intern = [&ids](std::string_view id) -> const std::string& {
        for (const std::string& known : ids)
            if (known == id) return known;
        return ids.emplace_back(id);
    };
    for (const SheetRow& row : sheet.Rows) {
        std::string_view id = row.CellView("Command");
        if (id.starts_with('*')) {
            labels.emplace_back(id.substr(1));
            continue;
        }
        if (id.empty()) {
            if (row.IsEmptyCell("Text")) continue;
            id = CommandId::Text;
        }
        try {
            // The braces evaluate left to right, so a CreateCommand that throws leaves the labels
            // unmoved and they go to the next row that succeeds.
            entries.push_back({CreateCommand(intern(id), row, setting), std::move(labels)});
            labels.clear();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("scenario: ") + e.what());
            ++parsed.Errors;
        }
    }
    // A second pass is needed because a command picks its extras by looking at the command after
    // it, which must already exist and still be held by its entry.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Command& command = *entries[i].Made;
        const Command* next = i + 1 < entries.size() ? entries[i + 1].Made.get() : nullptr;
        const std::vector<std::string> extras = command.ExtraCommandIds(next);
        // The index is taken before the push and counts earlier extras: if the first command
        // brought one extra, a label on the second gets index 2.
        for (std::string& label : entries[i].Labels) parsed.Labels.emplace_back(std::move(label), parsed.Commands.size());
        parsed.Commands.push_back(std::move(entries[i].Made));
        for (const std::string& extra : extras) {
            try {
                // Extras skip the handlers, so a custom command cannot take their place.
                auto inserted = CreateEngineCommand(extra, command.RowData(), setting);
                if (!inserted)
                    throw RowParseException(command.RowData().Describe("no engine command has the extra id \"" + extra + "\""));
                parsed.Commands.push_back(std::move(inserted));
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("scenario: ") + e.what());
                ++parsed.Errors;
            }
        }
    }
    for (std::string& label : labels) parsed.Labels.emplace_back(std::move(label), parsed.Commands.size());
    return parsed;
}

}  // namespace scenario
