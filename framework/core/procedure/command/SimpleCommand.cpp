/*
 * Adapts two callables to the command interface, moving them into the object.
 */
#include "framework/core/procedure/command/SimpleCommand.h"

#include <utility>

namespace Dravo::Procedure::Command {

SimpleCommand::SimpleCommand(std::function<void()> execute, std::function<void()> unexecute)
    : _execute(std::move(execute)), _unexecute(std::move(unexecute)) {}

void SimpleCommand::Execute() {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (_execute) _execute();
}

void SimpleCommand::Unexecute() {
    if (_unexecute) _unexecute();
}

}  // namespace Dravo::Procedure::Command
