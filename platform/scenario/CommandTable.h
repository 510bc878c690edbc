#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scenario/EngineParts.h"
#include "platform/scenario/commands/Command.h"

namespace scenario {

// A registrar that is only a table: each entry makes the command of one id. A feature whose
// screens need a command of its own puts one beside the engine from its content and fills it
// there; at each boot the table adds one handler to the parser's create-command chain. So the
// registrar that names one feature's commands never names another's, and no registrar subclass
// is needed for a handful of ids. Ids compare exactly; an id the table lacks leaves the command
// that earlier handlers made.
class CommandTable : public CustomCommandRegistrar {
public:
    using Make = std::function<std::unique_ptr<Command>(const SheetRow& row, SettingData& setting)>;

    // A second entry for an id replaces the first.
    void Add(std::string id, Make make);
    bool Has(std::string_view id) const;

    void OnBootInit(PlayEngine& engine) override;

    // Sets `command` when the table has the id and its maker makes one.
    void Create(const std::string& id, const SheetRow& row, SettingData& setting,
                std::unique_ptr<Command>& command) const;

private:
    std::vector<std::pair<std::string, Make>> entries_;
};

}  // namespace scenario
