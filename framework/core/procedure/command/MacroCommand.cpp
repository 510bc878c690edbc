/*
 * Runs a list of shared commands as one; an exception from a command ends the pass there.
 */
#include "framework/core/procedure/command/MacroCommand.h"

#include <algorithm>
#include <utility>

namespace Dravo::Procedure::Command {

void MacroCommand::Add(std::shared_ptr<ICommand> command) { _cmds.push_back(std::move(command)); }

void MacroCommand::Remove(const std::shared_ptr<ICommand>& command) {
    const auto found = std::find(_cmds.begin(), _cmds.end(), command);
    if (found != _cmds.end()) _cmds.erase(found);
}

void MacroCommand::Execute() {
    for (const auto& command : _cmds) command->Execute();
}

void MacroCommand::Unexecute() {
    // After A, B, C the calls are C, B, A, so each command undoes from the state it left behind.
    for (auto it = _cmds.rbegin(); it != _cmds.rend(); ++it) (*it)->Unexecute();
}

}  // namespace Dravo::Procedure::Command
