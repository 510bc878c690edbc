/*
 * Exercises Tfsm with states whose work is held open by a subject, so that a test decides when a
 * run completes. The Add helper registers a state and makes its phases write to one shared trace,
 * and the tests compare that trace with the exact order expected. Much of the coverage is about
 * changes requested from inside a notice, where one ChangeState call runs within another.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/fsm/Tfsm.h"
#include "platform/engine/log/LogType.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/Finally.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Procedure::Tfsm;
using State = Tfsm::State;

enum class Game { Start, Gaming, Retry, Result };
constexpr std::array<Dravo::EnumEntry<Game>, 4> EnumEntries(Game) {
    return {
        {{Game::Start, "Start"}, {Game::Gaming, "Gaming"}, {Game::Retry, "Retry"}, {Game::Result, "Result"}}};
}
// Shares the name "Gaming" with Game but not the number: it is 0 here and 1 in Game. A match
// between the two can therefore come only from the name.
enum class Other { Gaming, Unknown };
constexpr std::array<Dravo::EnumEntry<Other>, 2> EnumEntries(Other) {
    return {{{Other::Gaming, "Gaming"}, {Other::Unknown, "Unknown"}}};
}

// Passed as the last argument of ChangeState; it returns the start object unchanged, since these
// tests do not look at it.
lang::Object Same(const lang::Object& start) { return start; }

class TfsmTest : public qx::testing::EngineTest {
protected:
    std::vector<std::string> trace;  // outlives the machine, whose end cancels runs that write here
    Tfsm tfsm{"Test"};
    rx::CompositeDisposable subscriptions;

    // A state whose Do phase waits for `gate` (none: no work at all) and whose notices go to
    // the trace; "do ends" is written when the receiver's stream is disposed or has passed its
    // completion on.
    std::shared_ptr<State> Add(Game key, bool autoStop = false, rx::Subject<rx::Unit>* gate = nullptr) {
        auto state = std::make_shared<State>(autoStop);
        const std::string name = Dravo::EnumName(key);
        // A state added without a gate gets no receiver, so its run completes within the Change
        // call that starts it. With a gate, the run stays open until the test completes the
        // subject or the machine cancels the run.
        if (gate != nullptr) {
            state->Sequence()
                .Do()
                .Recieve([this, name, gate](const lang::Object&) {
                    trace.push_back(name + " do");
                    return gate->AsObservable().Finally([this, name] { trace.push_back(name + " do ends"); });
                })
                .AddTo(subscriptions);
        }
        state->Sequence()
            .Complete()
            .AsObservable()
            .Subscribe([this, name](const lang::Object&) { trace.push_back(name + " Complete"); })
            .AddTo(subscriptions);
        state->Sequence()
            .Finaly()
            .AsObservable()
            .Subscribe([this, name](std::exception_ptr) { trace.push_back(name + " Finaly"); })
            .AddTo(subscriptions);
        tfsm.AddState(key, state);
        return state;
    }
    void Change(Game key) { tfsm.ChangeState(key, lang::Object(), Same); }
    void TraceCurrentState() {
        tfsm.CurrentState()
            .Subscribe([this](const Tfsm::Change& c) { trace.push_back("CurrentState " + c.first.Name()); })
            .AddTo(subscriptions);
    }
};

TEST_F(TfsmTest, RegistrationsAreByName) {
    rx::Subject<rx::Unit> gate;
    auto first = Add(Game::Gaming, false, &gate);
    tfsm.AddState(Game::Gaming, std::make_shared<State>(false));  // the first stays

    EXPECT_FALSE(tfsm.IsCurrentState(Game::Gaming));
    EXPECT_FALSE(tfsm.IsCurrentState(Other::Unknown));
    tfsm.ChangeState(Other::Gaming, lang::Object(), Same);  // another enumeration, the same name
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
    // Still the state from Add, so the second registration under the same name was ignored.
    EXPECT_EQ(tfsm.CurrentState().Value().second, first);
    // The stored key is the one given to ChangeState, not the one used at registration, so its
    // type is Other here.
    EXPECT_TRUE(tfsm.CurrentState().Value().first.Is<Other>());

    // No state has this name: the request is logged, the current state stays and its run is not
    // disturbed, as the unchanged trace shows.
    tfsm.ChangeState(Other::Unknown, lang::Object(), Same);
    EXPECT_TRUE(LogContains("no contains key : Unknown"));
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
    EXPECT_EQ(trace, (std::vector<std::string>{"Gaming do"}));

    // Once the name is gone IsCurrentState answers false, yet completing the gate still brings the
    // Complete and Finaly notices of the run.
    tfsm.RemoveState(Game::Gaming);  // the running state keeps running
    EXPECT_FALSE(tfsm.IsCurrentState(Game::Gaming));
    gate.OnCompleted();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Gaming do", "Gaming Complete", "Gaming Finaly", "Gaming do ends"}));
}

TEST_F(TfsmTest, AChangeIsToldThenEndsTheOldRunThenStartsTheNew) {
    rx::Subject<rx::Unit> startGate;
    rx::Subject<rx::Unit> gamingGate;
    Add(Game::Start, false, &startGate);
    Add(Game::Gaming, false, &gamingGate);
    TraceCurrentState();

    Change(Game::Start);
    Change(Game::Gaming);
    // A cancelled run writes only "Start do ends". Complete and Finaly are missing because the
    // gate never completed.
    EXPECT_EQ(trace, (std::vector<std::string>{"CurrentState Start", "Start do", "CurrentState Gaming",
                                               "Start do ends", "Gaming do"}));

    trace.clear();
    Change(Game::Gaming);  // the same pair is not told again, but the run starts anew
    EXPECT_EQ(trace, (std::vector<std::string>{"Gaming do ends", "Gaming do"}));
}

TEST_F(TfsmTest, AnAutoStopStateLocksTheMachineUntilTheOwnerUnlocksIt) {
    // Result has no gate, so its run is over and the lock is set by the time Change returns.
    Add(Game::Result, true);
    rx::Subject<rx::Unit> gate;
    Add(Game::Gaming, false, &gate);

    Change(Game::Result);
    EXPECT_FALSE(tfsm.CanChangeState);
    // While the lock is set this request has no effect, so Result stays current and the test has
    // to ask again after unlocking.
    Change(Game::Gaming);
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Result));
    tfsm.CanChangeState = true;
    Change(Game::Gaming);
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
}

TEST_F(TfsmTest, AChangeFromThePreviousStatesEndNoticeTakesOver) {
    // Start moves on to Gaming when its run ends; Retry (locking) moves on to Gaming when it
    // completes, inside its own change.
    rx::Subject<rx::Unit> gate;
    auto start = Add(Game::Start);
    auto retry = Add(Game::Retry, true);
    Add(Game::Gaming, false, &gate);
    // Subscribed after the trace writer in Add, so "Start Finaly" is written before this handler
    // changes the state.
    start->Sequence()
        .Finaly()
        .AsObservable()
        .Subscribe([this](std::exception_ptr) { Change(Game::Gaming); })
        .AddTo(subscriptions);
    retry->Sequence()
        .Complete()
        .AsObservable()
        .Subscribe([this](const lang::Object&) { Change(Game::Gaming); })
        .AddTo(subscriptions);

    Change(Game::Start);
    EXPECT_EQ(trace, (std::vector<std::string>{"Start Complete", "Start Finaly", "Gaming do"}));
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));

    trace.clear();
    Change(Game::Retry);
    // The inner change runs in the middle of Retry's completion: "Retry Complete" is written, the
    // handler starts Gaming, and only when that returns does Retry go on to its Finaly.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Gaming do ends", "Retry Complete", "Gaming do", "Retry Finaly"}));
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
    EXPECT_EQ(tfsm.CurrentState().Value().first.As<Game>(), Game::Gaming);
    EXPECT_FALSE(tfsm.CanChangeState);  // Retry's lock comes after its own change has finished
    // The lock blocks changes only; the running state can still complete.
    gate.OnCompleted();
    EXPECT_EQ(trace.back(), "Gaming do ends");  // after its Complete and Finaly
}

TEST_F(TfsmTest, AStateEndedWhileItStartsHasItsRunCancelled) {
    rx::Subject<rx::Unit> startGate;
    rx::Subject<rx::Unit> gamingGate;
    auto start = Add(Game::Start, false, &startGate);
    Add(Game::Gaming, false, &gamingGate);
    // DoBefore is told before the Do phase begins, so this handler moves to Gaming while the
    // change to Start is still under way.
    auto leave = start->Sequence().DoBefore().AsObservable().Subscribe(
        [this](const lang::Object&) { Change(Game::Gaming); });

    Change(Game::Start);
    // Start's receiver is still called after the inner change, but its run is cancelled at once,
    // hence "Start do" directly followed by "Start do ends".
    EXPECT_EQ(trace, (std::vector<std::string>{"Gaming do", "Start do", "Start do ends"}));
    startGate.OnCompleted();
    EXPECT_EQ(trace.size(), 3u);  // Start's run is gone
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
}

TEST_F(TfsmTest, AChangeFromACurrentStateListenerWins) {
    rx::Subject<rx::Unit> gate;
    Add(Game::Start, false, &gate);
    Add(Game::Gaming, false, &gate);
    // The listener is told before Start's run begins. The inner change to Gaming therefore
    // replaces Start before its receiver is called, and "Start do" never appears.
    auto redirect = tfsm.CurrentState().Subscribe([this](const Tfsm::Change& c) {
        if (c.first.As<Game>() == Game::Start) Change(Game::Gaming);
    });

    Change(Game::Start);
    EXPECT_EQ(trace, (std::vector<std::string>{"Gaming do"}));
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
    EXPECT_EQ(tfsm.CurrentState().Value().first.As<Game>(), Game::Gaming);
}

TEST_F(TfsmTest, AFailingRunLeavesTheMachineInItsState) {
    auto state = Add(Game::Start);
    // Add was given no gate, so this receiver is the only work of the state. Its error does not
    // escape from Change: the run ends with Finaly and without Complete.
    auto failing = state->Sequence().Do().Recieve(
        [](const lang::Object&) { return rx::Throw<rx::Unit>(lang::InvalidOperationException("broken")); });
    Change(Game::Start);
    EXPECT_EQ(trace, (std::vector<std::string>{"Start Finaly"}));
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Start));
}

TEST_F(TfsmTest, DisposeCancelsEveryRunAndKeepsTheRest) {
    rx::Subject<rx::Unit> gate;
    Add(Game::Gaming, false, &gate);
    Change(Game::Gaming);
    // Cancelling gives "do ends" without Complete or Finaly. The registration, the current state
    // and CanChangeState remain, so the next Change can start Gaming again without another
    // AddState.
    tfsm.Dispose();
    EXPECT_EQ(trace, (std::vector<std::string>{"Gaming do", "Gaming do ends"}));
    EXPECT_TRUE(tfsm.CanChangeState);
    EXPECT_TRUE(tfsm.IsCurrentState(Game::Gaming));
    Change(Game::Gaming);
    EXPECT_EQ(trace.back(), "Gaming do");
}

}  // namespace
