/*
 * Tests commands that can be done and undone, singly, grouped in a macro, and run through an
 * Invoker that remembers what it ran. Recording builds commands that write to a shared log, and
 * the tests compare the log's order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/procedure/command/Invoker.h"
#include "framework/core/procedure/command/MacroCommand.h"
#include "framework/core/procedure/command/SimpleCommand.h"

namespace {

using Dravo::Procedure::Command::ICommand;
using Dravo::Procedure::Command::Invoker;
using Dravo::Procedure::Command::MacroCommand;
using Dravo::Procedure::Command::SimpleCommand;

// The command keeps a reference to the log, so the log must outlive it.
std::shared_ptr<ICommand> Recording(std::vector<std::string>& log, const std::string& name) {
    return std::make_shared<SimpleCommand>([&log, name] { log.push_back("do " + name); },
                                           [&log, name] { log.push_back("undo " + name); });
}

TEST(CommandTest, MacroRunsForwardsAndTakesBackInReverse) {
    std::vector<std::string> log;
    auto a = Recording(log, "A");
    MacroCommand macro;
    macro.Add(a);
    macro.Add(Recording(log, "B"));
    macro.Add(Recording(log, "C"));
    macro.Add(a);
    // The list was A, B, C, A. Dropping the first match leaves B, C, A, which puts A last when
    // executing and first when undoing.
    macro.Remove(a);  // the first A only

    macro.Execute();
    macro.Unexecute();

    EXPECT_EQ(log, (std::vector<std::string>{"do B", "do C", "do A", "undo A", "undo C", "undo B"}));
}

TEST(CommandTest, InvokerUndoesEachRunOnceAndThenNothing) {
    std::vector<std::string> log;
    Invoker invoker;
    invoker.SetCommand(Recording(log, "A"));
    invoker.Do();
    invoker.SetCommand(Recording(log, "B"));
    invoker.Do();
    // Running the same command again adds a second entry to the history, so B has to be undone
    // twice.
    invoker.Do();

    invoker.Undo();
    invoker.Undo();
    invoker.Undo();
    // Three runs are on record, so this fourth undo meets an empty history and does nothing.
    invoker.Undo();

    EXPECT_EQ(log, (std::vector<std::string>{"do A", "do B", "do B", "undo B", "undo B", "undo A"}));
}

TEST(CommandTest, EmptyActionsDoNothing) {
    // Calling an empty std::function throws, so the command has to check its actions before
    // running them.
    SimpleCommand command(nullptr, nullptr);
    Invoker invoker;
    invoker.SetCommand(std::make_shared<SimpleCommand>(nullptr, nullptr));
    EXPECT_NO_THROW(command.Execute());
    EXPECT_NO_THROW(command.Unexecute());
    EXPECT_NO_THROW(invoker.Do());
    EXPECT_NO_THROW(invoker.Undo());
}

}  // namespace
