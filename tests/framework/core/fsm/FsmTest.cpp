/*
 * Drives an Fsm whose states are chosen by enum value and checks the order of their start, update
 * and end calls. The states write to the Club they are given, so one list shows the order across
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/fsm/Fsm.h"

namespace {

using Dravo::Procedure::Fsm;
using Dravo::Procedure::State;

struct Club {
    std::vector<std::string> calls;
};

// The values are positions in StateList: First is 0, Second is 1, and Missing is 2, one past the
// end of Machine's two states. Reordering the push_back calls in Machine would change which state
// each value selects.
enum class Step { First, Second, Missing };

class Noting : public State<Club> {
public:
    Noting(Club& owner, std::string name) : State(owner), name_(std::move(name)) {}
    void OnStart() override { Owner->calls.push_back(name_ + ".OnStart"); }
    void OnUpdate() override { Owner->calls.push_back(name_ + ".OnUpdate"); }
    void OnEnd() override { Owner->calls.push_back(name_ + ".OnEnd"); }

private:
    std::string name_;
};

class Machine : public Fsm<Club, Step> {
public:
    explicit Machine(Club& owner) {
        StateList.push_back(std::make_unique<Noting>(owner, "first"));
        StateList.push_back(std::make_unique<Noting>(owner, "second"));
    }
};

TEST(FsmTest, TheOwnerDrivesTheStatesByPosition) {
    Club owner;
    Machine machine(owner);
    machine.Update();  // no state yet
    machine.ChangeState(Step::First);
    machine.Update();
    machine.ChangeState(Step::Second);
    machine.Update();

    EXPECT_EQ(owner.calls, (std::vector<std::string>{"first.OnStart", "first.OnUpdate", "first.OnEnd",
                                                     "second.OnStart", "second.OnUpdate"}));
    EXPECT_TRUE(machine.IsCurrentState(Step::Second));
    EXPECT_FALSE(machine.IsCurrentState(Step::First));
    EXPECT_THROW(machine.ChangeState(Step::Missing), lang::ArgumentOutOfRangeException);
}

}  // namespace
