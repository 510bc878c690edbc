/*
 * Records the notices, receiver calls and subscriber callbacks of a sequence in one trace and
 * compares their exact order. A run goes through the before, do and after phases, waiting in each
 * for the streams its receivers return; between do and after, the caller's function turns the
 * start value into the end value that later steps receive. The tests cover runs that finish at
 * once, wait for frames, fail, are disposed, overlap, or outlive the sequence object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/sequence/Sequence.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Finally.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/platform/rx/RxTesting.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Procedure::Sequence;
using Trace = std::vector<std::string>;

// A null pointer is a legitimate input: Finaly carries null after a run that succeeded and the
// error after one that failed.
std::string Message(std::exception_ptr error) { return error ? rx::testing::Describe(error) : "null"; }

// Writes every notice of the sequence into the trace; runs go int -> text ("e" + start).
struct Traced {
    Sequence<int, std::string> sequence;
    // Shared so that the callbacks hold the trace themselves and need no pointer back to this
    // object.
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    rx::CompositeDisposable listeners;

    Traced() {
        auto t = trace;
        sequence.DoBefore()
            .AsObservable()
            .Subscribe([t](int s) { t->push_back("DoBefore " + std::to_string(s)); })
            .AddTo(listeners);
        sequence.DoAfter()
            .AsObservable()
            .Subscribe([t](const std::string& e) { t->push_back("DoAfter " + e); })
            .AddTo(listeners);
        sequence.Complete()
            .AsObservable()
            .Subscribe([t](const std::string& e) { t->push_back("Complete " + e); })
            .AddTo(listeners);
        sequence.OnError()
            .AsObservable()
            .Subscribe([t](std::exception_ptr e) { t->push_back("OnError " + Message(e)); })
            .AddTo(listeners);
        sequence.Finaly()
            .AsObservable()
            .Subscribe([t](std::exception_ptr e) { t->push_back("Finaly " + Message(e)); })
            .AddTo(listeners);
    }

    // Start value 2 gives "e2". The "func" entry marks the moment at which the run asks for its
    // end value.
    std::function<std::string(const int&)> End() {
        auto t = trace;
        return [t](const int& s) {
            t->push_back("func " + std::to_string(s));
            return "e" + std::to_string(s);
        };
    }

    // The run starts with this subscription, and disposing of the returned handle cancels it.
    rx::Disposable Execute(int start) {
        auto t = trace;
        return sequence.ExecuteAsObservable(start, End())
            .Subscribe([t](rx::Unit) { t->push_back("unit"); },
                       [t](std::exception_ptr e) { t->push_back("error " + Message(e)); },
                       [t] { t->push_back("completed"); });
    }

    // A receiver that notes its call and returns `stream`.
    template <class V>
    auto Note(std::string name, rx::Observable<rx::Unit> stream) {
        auto t = trace;
        return [t, name, stream](const V& value) {
            // The branch must be chosen at compile time: std::to_string does not accept a string,
            // and a number cannot be appended to the name directly.
            if constexpr (std::is_same_v<V, int>)
                t->push_back(name + " " + std::to_string(value));
            else
                t->push_back(name + " " + value);
            return stream;
        };
    }
};

TEST(SequenceTest, WithoutReceiversARunEndsInsideSubscribeInNoticeOrder) {
    Traced s;
    auto run = s.Execute(1);
    // Everything happens before Execute returns. Finaly comes ahead of the subscriber's value and
    // completion, so listeners have finished by the time the caller learns of the end.
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 1", "func 1", "DoAfter e1", "Complete e1", "Finaly null", "unit",
                               "completed"}));
}

TEST(SequenceTest, PhasesRunInOrderWithTheirValues) {
    Traced s;
    auto done = rx::Return(rx::Unit{});
    auto before = s.sequence.Before().Recieve(s.Note<int>("Before", done));
    auto doing = s.sequence.Do().Recieve(s.Note<int>("Do", done));
    auto after = s.sequence.After().Recieve(s.Note<std::string>("After", done));
    auto run = s.Execute(2);
    // The notices sit at fixed places around the receivers: DoBefore comes after the before phase,
    // and DoAfter comes ahead of the after phase.
    EXPECT_EQ(*s.trace, (Trace{"Before 2", "DoBefore 2", "Do 2", "func 2", "DoAfter e2", "After e2",
                               "Complete e2", "Finaly null", "unit", "completed"}));
}

class SequenceFrameTest : public qx::testing::EngineTest {};

TEST_F(SequenceFrameTest, DoWaitsForItsSlowestReceiver) {
    Traced s;
    auto t = s.trace;
    auto frameOf = [this] { return std::to_string(GetEngine().clock().FrameCount); };
    // Receivers of one phase wait side by side: delays of 1 and 10 frames end the phase at frame
    // 10, not 11.
    auto one = s.sequence.Do().Recieve([](int) { return rx::TimerFrame(1).AsUnitObservable(); });
    auto ten = s.sequence.Do().Recieve([](int) { return rx::TimerFrame(10).AsUnitObservable(); });
    auto stamp = s.sequence.DoAfter().AsObservable().Subscribe(
        [t, frameOf](const std::string&) { t->push_back("at frame " + frameOf()); });

    auto run = s.Execute(3);
    RunFrames(9);
    // The one-frame receiver finished long ago, yet the function has not been called, because the
    // phase still waits for the other.
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 3"}));
    RunFrames(1);
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 3", "func 3", "DoAfter e3", "at frame 10", "Complete e3",
                               "Finaly null", "unit", "completed"}));
}

TEST(SequenceTest, DisposingDuringDoCancelsTheRun) {
    Traced s;
    rx::Subject<rx::Unit> never;
    bool receiverStreamDisposed = false;
    // Finally reports how far the cancellation travels: it must reach the receiver's own stream,
    // not just the outer subscription.
    auto doing = s.sequence.Do().Recieve(
        [&](int) { return never.AsObservable().Finally([&] { receiverStreamDisposed = true; }); });
    auto afterCalls = 0;
    auto after = s.sequence.After().Recieve([&](const std::string&) {
        ++afterCalls;
        return rx::Return(rx::Unit{});
    });

    auto run = s.Execute(4);
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 4"}));  // held in the do phase
    run.Dispose();
    // This would have ended the do phase had the run still been waiting; the unchanged trace shows
    // that it no longer listens.
    never.OnCompleted();
    EXPECT_TRUE(receiverStreamDisposed);
    EXPECT_EQ(afterCalls, 0);
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 4"}));
}

TEST(SequenceTest, AFailingDoReceiverStopsTheRunAfterTheNotices) {
    Traced s;
    auto doing = s.sequence.Do().Recieve(
        s.Note<int>("Do", rx::Throw<rx::Unit>(lang::InvalidOperationException("do failed"))));
    auto after = s.sequence.After().Recieve(s.Note<std::string>("After", rx::Return(rx::Unit{})));
    auto run = s.Execute(5);
    // The function and the after phase are skipped, and so are DoAfter and Complete. OnError and
    // Finaly are raised before the subscriber gets the error.
    EXPECT_EQ(*s.trace,
              (Trace{"DoBefore 5", "Do 5", "OnError do failed", "Finaly do failed", "error do failed"}));
}

TEST(SequenceTest, AThrowingBeforeReceiverFailsTheSubscriberFirst) {
    Traced s;
    // Throws from the receiver itself instead of returning a failing stream. The return type is
    // spelled out because a lambda that only throws would be deduced to return void.
    auto before = s.sequence.Before().Recieve(
        [](int) -> rx::Observable<rx::Unit> { throw lang::ArgumentException("before threw"); });
    auto run = s.Execute(6);
    // The order is the opposite of a failure in the do phase: the subscriber hears the error
    // first, then the notices. DoBefore is absent because the before phase never finished.
    EXPECT_EQ(*s.trace, (Trace{"error before threw", "OnError before threw", "Finaly before threw"}));
}

TEST(SequenceTest, OverlappingRunsKeepTheirOwnValues) {
    Traced s;
    rx::Subject<rx::Unit> gate6;
    rx::Subject<rx::Unit> gate7;
    auto doing = s.sequence.Do().Recieve([&, t = s.trace](int v) {
        t->push_back("Do " + std::to_string(v));
        // Separate gates let the test hold run 6 and run 7 independently within the same phase.
        return v == 6 ? gate6.AsObservable() : gate7.AsObservable();
    });
    auto after = s.sequence.After().Recieve(s.Note<std::string>("After", rx::Return(rx::Unit{})));

    auto first = s.Execute(6);
    auto second = s.Execute(7);
    // Opens the later run first. Run 7 finishes completely while run 6 waits, and run 6 then goes
    // on with 6 and "e6", so the start value belongs to the run and not to the sequence.
    gate7.OnCompleted();
    gate6.OnCompleted();
    EXPECT_EQ(*s.trace, (Trace{"DoBefore 6", "Do 6", "DoBefore 7", "Do 7", "func 7", "DoAfter e7", "After e7",
                               "Complete e7", "Finaly null", "unit", "completed", "func 6", "DoAfter e6",
                               "After e6", "Complete e6", "Finaly null", "unit", "completed"}));
}

}  // namespace

namespace {

TEST(SequenceLifetime, ARunWaitingInAPhaseOutlivesItsSequence) {
    auto trace = std::make_shared<Trace>();
    // Held by pointer, unlike the sequence inside Traced, so that the test can destroy it in the
    // middle of a run.
    auto sequence = std::make_unique<Sequence<int, std::string>>();
    rx::Subject<rx::Unit> gate;
    rx::CompositeDisposable listeners;
    sequence->Complete()
        .AsObservable()
        .Subscribe([trace](const std::string& e) { trace->push_back("Complete " + e); })
        .AddTo(listeners);
    sequence->Finaly()
        .AsObservable()
        .Subscribe([trace](std::exception_ptr e) { trace->push_back("Finaly " + Message(e)); })
        .AddTo(listeners);
    // Registered ahead of the do receiver, yet it runs later: the phase sets the order, not the
    // registration.
    sequence->After()
        .Recieve([trace](const std::string& e) {
            trace->push_back("After " + e);
            return rx::Return(rx::Unit{});
        })
        .AddTo(listeners);
    sequence->Do()
        .Recieve([trace, waiting = gate.AsObservable()](const int& s) {
            trace->push_back("Do " + std::to_string(s));
            return waiting;
        })
        .AddTo(listeners);
    auto run = sequence
                   ->ExecuteAsObservable(1,
                                         [trace](const int& s) {
                                             trace->push_back("func " + std::to_string(s));
                                             return "e" + std::to_string(s);
                                         })
                   .Subscribe([trace](rx::Unit) { trace->push_back("unit"); },
                              [trace](std::exception_ptr e) { trace->push_back("error " + Message(e)); },
                              [trace] { trace->push_back("completed"); });
    EXPECT_EQ(*trace, (Trace{"Do 1"}));

    // placeholder
    sequence.reset();  // destroyed while the run waits in its do phase
    gate.OnNext(rx::Unit{});
    gate.OnCompleted();
    // The function, the after receiver and both notices still take effect, so a waiting run must
    // itself keep alive whatever it needs from the sequence.
    EXPECT_EQ(*trace, (Trace{"Do 1", "func 1", "After e1", "Complete e1", "Finaly null", "unit", "completed"}));
    listeners.Dispose();  // registrations on a sequence that is gone end quietly
}

}  // namespace
