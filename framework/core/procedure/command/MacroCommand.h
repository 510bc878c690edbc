#pragma once

#include <memory>
#include <vector>

#include "framework/core/procedure/command/ICommand.h"

namespace Dravo::Procedure::Command {

// Commands run as one: forwards in list order, taken back in reverse order.
class MacroCommand : public ICommand {
public:
    void Add(std::shared_ptr<ICommand> command);
    // Removes the first occurrence of this same command object.
    void Remove(const std::shared_ptr<ICommand>& command);

    void Execute() override;
    void Unexecute() override;

private:
    std::vector<std::shared_ptr<ICommand>> _cmds;
};

}  // namespace Dravo::Procedure::Command
