/*
 * Exercises Commander as a one-shot gate: Done gives the waiting subscribers one unit and a
 * completion, then turns IsCompleted true. Later subscribers get both at once, while disposing
 * stops delivery and makes a new subscription throw. The observers built by Recorder append to one
 * list per test, so a comparison covers the exact order of calls as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/utilities/Commander.h"
#include "platform/lang/Exceptions.h"

namespace {

using Dravo::Utilities::Commander;

// The observer holds seen by reference, so the list must outlive the subscription. Errors are
// dropped and leave no entry.
rx::Observer<rx::Unit> Recorder(std::vector<std::string>& seen, const char* who) {
    return rx::Observer<rx::Unit>::Make(
        [&seen, who](const rx::Unit&) { seen.push_back(std::string(who) + " unit"); },
        [](std::exception_ptr) {}, [&seen, who] { seen.push_back(std::string(who) + " done"); });
}

TEST(CommanderTest, TellsEarlyAndLateSubscribersOnceAndThenTurnsCompleted) {
    Commander gate;
    std::vector<std::string> seen;
    auto completed = gate.IsCompleted();
    auto flag = completed.Subscribe([&](bool value) { seen.push_back(value ? "flag true" : "flag false"); });
    auto early = gate.Subscribe(Recorder(seen, "early"));
    EXPECT_FALSE(gate.IsCompleted().Value());
    gate.Done();
    gate.Done();
    auto late = gate.Subscribe(Recorder(seen, "late"));
    // The flag was subscribed before early, yet its true comes after early's completion: Done
    // tells the subscribers first and flips the flag last. The second Done adds no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"flag false", "early unit", "early done", "flag true",
                                              "late unit", "late done"}));
    EXPECT_TRUE(completed.Value());
}

TEST(CommanderTest, ADisposedGateTellsNobody) {
    Commander gate;
    std::vector<std::string> seen;
    auto early = gate.Subscribe(Recorder(seen, "early"));
    gate.Dispose();
    gate.Done();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(gate.IsCompleted().Value());
    EXPECT_THROW((void)gate.Subscribe(Recorder(seen, "late")), lang::ObjectDisposedException);
}

TEST(CommanderTest, ASubscriberBeingToldMayCallBackIntoTheGate) {
    Commander gate;
    std::vector<std::string> seen;
    rx::Disposable inner;
    auto reentrant = gate.Subscribe(rx::Observer<rx::Unit>::Make(
        [&](const rx::Unit&) {
            gate.Done();  // already completing: nothing more
            inner = gate.Subscribe(Recorder(seen, "inner"));
            seen.push_back(gate.IsCompleted().Value() ? "flag true" : "flag false");
        },
        [](std::exception_ptr) {},
        [&] {
            seen.push_back("outer done");
            gate.Dispose();
        }));
    auto after = gate.Subscribe(Recorder(seen, "after"));
    gate.Done();
    // Disposing in the middle of a round does not cut it short: after still gets its unit and
    // completion, and the flag still turns true. The inner subscriber is served at once although
    // the flag reads false at that moment.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner unit", "inner done", "flag false", "outer done",
                                              "after unit", "after done"}));
    EXPECT_TRUE(gate.IsCompleted().Value());
    EXPECT_THROW((void)gate.Subscribe(Recorder(seen, "late")), lang::ObjectDisposedException);
}

}  // namespace
