/*
 * Keeps a list of id and maker pairs and offers it to the scenario parser as one create-command
 * handler. Content fills the table through Add, each boot hooks it into the parser's chain, and
 * the parser then reaches Create for every row it makes a command from. The table is read at that
 * moment, so entries added after the boot count too.
 */
#include "platform/scenario/CommandTable.h"

#include <algorithm>

#include "platform/engine/objects/Handle.h"
#include "platform/scenario/PlayEngine.h"

namespace scenario {

void CommandTable::Add(std::string id, Make make) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == id; });
    // Replacing in place keeps ids unique, which lets Create stop at its first match.
    if (found != entries_.end()) {
        found->second = std::move(make);
        return;
    }
    entries_.emplace_back(std::move(id), std::move(make));
}

bool CommandTable::Has(std::string_view id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry.first == id; });
}

void CommandTable::OnBootInit(PlayEngine& engine) {
    // The handler outlives the table in the parser's chain: it asks through a handle.
    engine.Parser().AddCreateCustomCommandFromId(
        [self = engine::Handle<CommandTable>(this)](const std::string& id, const SheetRow& row,
                                                    SettingData& setting, std::unique_ptr<Command>& command) {
            if (const CommandTable* table = self.Get()) table->Create(id, row, setting, command);
        });
}

void CommandTable::Create(const std::string& id, const SheetRow& row, SettingData& setting,
                          std::unique_ptr<Command>& command) const {
    for (const auto& [name, make] : entries_) {
        if (name != id) continue;
        // An empty maker, or one that returns null, leaves the command as earlier handlers set it.
        if (make)
            if (auto made = make(row, setting)) command = std::move(made);
        return;
    }
}

}  // namespace scenario
