#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scenario/commands/Command.h"
#include "platform/scenario/data/ChapterData.h"

namespace scenario {

class SettingData;

// Turns sheet rows into commands. Custom commands come from the create-command-from-id hook: a
// chain of handlers, each registrar's boot step appending one (the engine empties the chain before
// each boot, so a rebooted engine parses with one set); every handler is asked in order and
// may set the out command (a later one may replace it). When none does, the engine's own command
// for the id is made; an id nobody knows is a parse error of its row.
class CommandParser {
public:
    using CreateCommandFromId = std::function<void(const std::string& id, const SheetRow& row, SettingData& setting,
                                                   std::unique_ptr<Command>& command)>;

    struct ParsedSheet {
        std::vector<std::unique_ptr<Command>> Commands;
        // Label -> index of its first command (Commands.size() for a label at the end).
        std::vector<std::pair<std::string, std::size_t>> Labels;
        int Errors = 0;
    };

    void AddCreateCustomCommandFromId(CreateCommandFromId handler) { handlers_.push_back(std::move(handler)); }
    std::size_t HandlerCount() const { return handlers_.size(); }
    void ClearCreateCustomCommandFromId() { handlers_.clear(); }

    // Throws RowParseException for an unknown id or a row its command cannot read.
    std::unique_ptr<Command> CreateCommand(const std::string& id, const SheetRow& row, SettingData& setting) const;
    // The engine's own command for the id; null for an id of no engine command.
    static std::unique_ptr<Command> CreateEngineCommand(std::string_view id, const SheetRow& row, SettingData& setting);

    // Rows: "*Label" in Command marks a label; an empty Command with a Text is a text row; a row
    // with neither is skipped. A row that fails is logged with its place and left out. After
    // each command come the engine's commands for its extra ids, built over its row.
    ParsedSheet ParseSheet(const ChapterData::SheetData& sheet, SettingData& setting) const;

private:
    std::vector<CreateCommandFromId> handlers_;
};

}  // namespace scenario
