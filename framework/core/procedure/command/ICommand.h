#pragma once

namespace Dravo::Procedure::Command {

// A piece of work that can be taken back.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Unexecute() = 0;
};

}  // namespace Dravo::Procedure::Command
