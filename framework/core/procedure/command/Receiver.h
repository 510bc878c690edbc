#pragma once

namespace Dravo::Procedure::Command {

// A sample receiver for commands to act on.
class Receiver {
public:
    int Count = 0;

    // Writes "Action!", a tab and Count to the debug log.
    void Display() const;
};

}  // namespace Dravo::Procedure::Command
