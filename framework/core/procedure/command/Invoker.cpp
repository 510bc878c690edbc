/*
 * Runs commands and takes them back last in, first out, through a history of shared pointers.
 */
#include "framework/core/procedure/command/Invoker.h"

#include <utility>

#include "platform/lang/Exceptions.h"

namespace Dravo::Procedure::Command {

void Invoker::SetCommand(std::shared_ptr<ICommand> command) { _cmd = std::move(command); }

void Invoker::Do() {
    if (!_cmd) throw lang::NullReferenceException();
    _cmd->Execute();
    // Added only after Execute returns, so a run that throws leaves no entry.
    _list.push_back(_cmd);
}

void Invoker::Undo() {
    if (_list.empty()) return;
    const std::shared_ptr<ICommand> last = _list.back();
    last->Unexecute();
    // Removed last, so an entry whose Unexecute throws stays in the history.
    _list.pop_back();
}

}  // namespace Dravo::Procedure::Command
