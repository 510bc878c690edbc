#pragma once

#include <memory>
#include <vector>

#include "framework/core/procedure/command/ICommand.h"

namespace Dravo::Procedure::Command {

// Runs the current command and keeps, per run, a way to take it back.
class Invoker {
public:
    void SetCommand(std::shared_ptr<ICommand> command);

    // Runs the current command; the undo history then holds its Unexecute.
    void Do();
    // Takes back the latest run still in the history; nothing when the history is empty.
    void Undo();

private:
    std::shared_ptr<ICommand> _cmd;
    // Each entry stands for the Unexecute of the command that ran.
    std::vector<std::shared_ptr<ICommand>> _list;
};

}  // namespace Dravo::Procedure::Command
