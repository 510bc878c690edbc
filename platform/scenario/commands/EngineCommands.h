#pragma once

#include <string>

#include "platform/scenario/commands/Command.h"

namespace scenario {

// Shows the character named in Arg1 with the pattern in Arg2 (recorded).
class CharacterCommand : public Command {
public:
    CharacterCommand(const SheetRow& row, SettingData& setting);
    void Run(PlayEngine& engine) override;

private:
    std::string name_;
    std::string pattern_;
};

// Jumps to the label in Arg1.
class JumpCommand : public Command {
public:
    explicit JumpCommand(const SheetRow& row);
    void Run(PlayEngine& engine) override;
    std::vector<std::string> JumpLabels() const override { return {label_}; }

private:
    std::string label_;
};

// Sets the parameter named in Arg1 to the text in Arg2, converted to its declared type.
class ParamCommand : public Command {
public:
    explicit ParamCommand(const SheetRow& row);
    void Run(PlayEngine& engine) override;

private:
    std::string name_;
    std::string value_;
};

// Jumps to the label in Arg3 when the parameter named in Arg1 reads as the text in Arg2.
class JumpIfCommand : public Command {
public:
    explicit JumpIfCommand(const SheetRow& row);
    void Run(PlayEngine& engine) override;
    bool IsIfCommand() const override { return true; }
    std::vector<std::string> JumpLabels() const override { return {label_}; }

private:
    std::string name_;
    std::string value_;
    std::string label_;
};

// Ends the scenario.
class EndScenarioCommand : public Command {
public:
    explicit EndScenarioCommand(const SheetRow& row) : Command(row) {}
    void Run(PlayEngine& engine) override;
};

// Shows the pending choices and holds until one is chosen (the choice jumps).
class SelectionWaitCommand : public Command {
public:
    explicit SelectionWaitCommand(const SheetRow& row) : Command(row) {}
    void Run(PlayEngine& engine) override;
    bool IsWaiting(PlayEngine& engine) override;
};

// Holds playback until the custom input trigger is set.
class WaitCustomCommand : public Command {
public:
    explicit WaitCustomCommand(const SheetRow& row) : Command(row) {}
    void Run(PlayEngine& engine) override;
    bool IsWaiting(PlayEngine& engine) override;
};

}  // namespace scenario
