/*
 * Tests a coroutine that waits for the first value of an observable. Await turns a value, an
 * error, an empty stream or a cancellation into one string, while a counter shows whether its
 * frame still exists. The tests go through streams that finish while being subscribed to, subjects
 * that deliver later, and waits whose last possible resumer goes away. No frame loop is involved:
 * the stream or the token resumes the task directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/FirstValue.h"
#include "tests/platform/task/Probe.h"

namespace {

using task::Task;
using tasktest::Probe;

// What the awaiting task saw: the value, or the kind of error.
Task<void> Await(rx::Observable<int> source, task::CancellationToken token, std::string& seen, int& alive) {
    // Local to the body, so it goes when the body finishes and also when a suspended frame is
    // destroyed. The count drops in both cases.
    Probe probe(alive);
    try {
        seen = std::to_string(co_await task::FirstValue(std::move(source), std::move(token)));
    } catch (const lang::OperationCanceledException&) {
        seen = "canceled";
    } catch (const lang::InvalidOperationException& e) {
        seen = std::string("empty: ") + e.what();
    } catch (const lang::FormatException& e) {
        seen = std::string("error: ") + e.what();
    }
}

TEST(FirstValueTest, SynchronousStreamsEndTheWaitInsideTheAwait) {
    struct Case {
        const char* Name;
        std::function<rx::Observable<int>()> Make;
        const char* Seen;
    };
    const Case cases[] = {
        {"value", [] { return rx::Return(5); }, "5"},
        {"error", [] { return rx::Throw<int>(lang::FormatException("broken")); }, "error: broken"},
        {"empty", [] { return rx::Empty<int>(); }, "empty: Sequence contains no elements."},
    };
    // These streams deliver during the subscription, so the result must already be there when
    // Start returns.
    for (const Case& c : cases) {
        std::string seen;
        int alive = 0;
        Task<void> t = Await(c.Make(), {}, seen, alive);
        t.Start();
        EXPECT_EQ(seen, c.Seen) << c.Name;
        EXPECT_TRUE(t.IsCompleted()) << c.Name;
        EXPECT_EQ(alive, 0) << c.Name;
    }

    task::CancellationTokenSource canceled;
    // Cancellation wins over a value that is ready: with the token canceled beforehand, Return(5)
    // gives "canceled" and not "5".
    canceled.Cancel();
    std::string seen;
    int alive = 0;
    Task<void> t = Await(rx::Return(5), canceled.Token(), seen, alive);
    t.Start();
    EXPECT_EQ(seen, "canceled");
}

TEST(FirstValueTest, AHotStreamResumesTheTaskInsideItsDeliveryAndIsLeft) {
    struct Case {
        const char* Name;
        std::function<void(rx::Subject<int>&, task::CancellationTokenSource&)> End;
        const char* Seen;
    };
    // In the value case a second OnNext follows in the same call. The wait takes one value only,
    // so 8 must stay and 9 must leave no trace.
    const Case cases[] = {
        {"value", [](rx::Subject<int>& s, auto&) { s.OnNext(8), s.OnNext(9); }, "8"},
        {"error",
         [](rx::Subject<int>& s, auto&) { s.OnError(std::make_exception_ptr(lang::FormatException("x"))); },
         "error: x"},
        {"completed", [](rx::Subject<int>& s, auto&) { s.OnCompleted(); },
         "empty: Sequence contains no elements."},
        {"canceled", [](rx::Subject<int>&, task::CancellationTokenSource& c) { c.Cancel(); }, "canceled"},
    };
    for (const Case& c : cases) {
        rx::Subject<int> subject;
        task::CancellationTokenSource source;
        std::string seen;
        int alive = 0;
        Task<void> t = Await(subject.AsObservable(), source.Token(), seen, alive);
        t.Start();
        EXPECT_TRUE(subject.HasObservers()) << c.Name;
        EXPECT_EQ(seen, "") << c.Name;
        c.End(subject, source);
        // Checked straight after End, with nothing else run in between, because the task has to
        // resume inside the call that ended its wait.
        EXPECT_EQ(seen, c.Seen) << c.Name;
        EXPECT_FALSE(subject.HasObservers()) << c.Name;
        EXPECT_EQ(alive, 0) << c.Name;
    }
}

TEST(FirstValueTest, AWaitGoesWithTheSourceThatCouldEndIt) {
    std::string seen;
    int alive = 0;
    std::optional<rx::Subject<int>> subject(std::in_place);
    // Nobody holds a handle to this task, and its token can't be canceled, so the subject is all
    // that could resume it. Destroying the subject destroys the frame without resuming it: alive
    // falls to 0 while seen stays empty, as no catch block runs.
    Await(subject->AsObservable(), {}, seen, alive).Forget();
    EXPECT_EQ(alive, 1);
    subject.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(seen, "");

    task::CancellationTokenSource source;
    // Never delivers nothing, so only the token can end this wait. Cancel resumes the body, which
    // records the cancellation before its frame goes.
    Await(rx::Never<int>(), source.Token(), seen, alive).Forget();
    EXPECT_EQ(alive, 1);
    source.Cancel();
    EXPECT_EQ(seen, "canceled");
    EXPECT_EQ(alive, 0);
}

}  // namespace
