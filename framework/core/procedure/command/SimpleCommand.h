#pragma once

#include <functional>

#include "framework/core/procedure/command/ICommand.h"

namespace Dravo::Procedure::Command {

// A command from two actions; either may be empty, and an empty one does nothing.
class SimpleCommand : public ICommand {
public:
    SimpleCommand(std::function<void()> execute, std::function<void()> unexecute);

    void Execute() override;
    void Unexecute() override;

private:
    std::function<void()> _execute;
    std::function<void()> _unexecute;
};

}  // namespace Dravo::Procedure::Command
