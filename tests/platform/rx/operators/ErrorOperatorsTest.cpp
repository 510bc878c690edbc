/*
 * Error handling operators are tested here: replacing a failed stream with another, swallowing an
 * error, and subscribing again after a failure. Most cases use cold sources that fail inside
 * Subscribe, so the full outcome can be compared as text. Shared counters record how often a
 * source was subscribed, which the output alone would not show. Subjects are used where the test
 * has to look at what is still subscribed after a failure or a disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rx/observables/Defer.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/Catch.h"
#include "platform/rx/operators/Concat.h"
#include "platform/rx/operators/Retry.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Cold;
using testing::Play;
using testing::Record;
using testing::Recorder;

TEST(ErrorOperatorsTest, CatchReplacesMatchingErrors) {
    struct Case {
        const char* name;
        Observable<int> source;
        const char* expected;
    };
    const auto timeout = Throw<int>(lang::TimeoutException("t"));
    // Values sent before the failure are kept, so "1,#e" continues with the replacement after the
    // 1. The handler's parameter type acts as a filter: a base class matches, while another type
    // lets the error through unchanged. An exception thrown by the handler, or an error from its
    // replacement, becomes the new error and is not caught again.
    const Case cases[] = {
        {"any error", Cold("1,#e").Catch([](std::exception_ptr) { return Cold("8,|"); }), "1,8,|"},
        {"no error", Cold("1,|").Catch([](std::exception_ptr) { return Cold("8,|"); }), "1,|"},
        {"typed match", timeout.Catch([](const lang::TimeoutException& e) {
             // The message "t" has length 1, so 7 shows that the handler received the original
             // exception object.
             return Return(std::string(e.what()).size() == 1 ? 7 : 0);
         }),
         "7,|"},
        {"typed match of a base", timeout.Catch([](const lang::Exception&) { return Return(6); }), "6,|"},
        {"typed mismatch passes", timeout.Catch([](const lang::FormatException&) { return Return(5); }),
         "#t"},
        {"handler throws",
         Cold("#e").Catch([](std::exception_ptr) -> Observable<int> { throw lang::FormatException("h"); }),
         "#h"},
        {"replacement fails", Cold("#e").Catch([](std::exception_ptr) { return Cold("#again"); }), "#again"},
        {"CatchIgnore", Cold("1,#e").CatchIgnore(), "1,|"},
        {"CatchIgnore typed mismatch", timeout.CatchIgnore([](const lang::FormatException&) {}), "#t"},
    };
    for (const auto& c : cases) EXPECT_EQ(Record(c.source), c.expected) << c.name;

    std::string seenError;
    // CatchIgnore can also run a callback with the error before it ends the stream with a plain
    // completion.
    EXPECT_EQ(
        Record(Cold("#bad").CatchIgnore([&](std::exception_ptr e) { seenError = testing::Describe(e); })),
        "|");
    EXPECT_EQ(seenError, "bad");
}

TEST(ErrorOperatorsTest, CatchSwitchesToTheReplacementAndDisposingEndsIt) {
    Subject<int> source, replacement;
    Recorder<int> seen;
    auto s = source.AsObservable()
                 .Catch([&](std::exception_ptr) { return replacement.AsObservable(); })
                 .Subscribe(seen.AsObserver());
    source.OnNext(1);
    Play(source, "#e");
    // The failed source has been let go by the time the replacement takes over, and the handle
    // then controls the replacement.
    EXPECT_FALSE(source.HasObservers());
    replacement.OnNext(2);
    s.Dispose();
    EXPECT_FALSE(replacement.HasObservers());
    EXPECT_EQ(seen.Text(), "1,2");
}

TEST(ErrorOperatorsTest, RetrySubscribesAgainUpToTheAttempts) {
    struct Case {
        const char* name;
        int failures;  // the source fails this many times, then succeeds
        // Counts the first subscription too, so 3 means two retries at most.
        int attempts;  // 0 means Retry() without limit
        const char* expected;
        int subscriptions;
    };
    const Case cases[] = {
        {"succeeds at once", 0, 3, "ok,|", 1},
        {"succeeds on the last attempt", 2, 3, "try,try,ok,|", 3},
        {"runs out", 5, 3, "try,try,try,#failed", 3},
        {"no limit", 7, 0, "try,try,try,try,try,try,try,ok,|", 8},
    };
    for (const auto& c : cases) {
        auto runs = std::make_shared<int>(0);
        auto source = Defer([runs, c] {
            // With failures = 2, runs 0 and 1 send "try" and fail, and run 2 sends "ok". That
            // makes three subscriptions, which just fits three attempts.
            if ((*runs)++ < c.failures)
                return Return(std::string("try"))
                    .Concat(Throw<std::string>(lang::InvalidOperationException("failed")));
            return Return(std::string("ok"));
        });
        // Zero is only this table's marker and is not passed on to Retry.
        auto retried = c.attempts ? source.Retry(c.attempts) : source.Retry();
        EXPECT_EQ(Record(retried), c.expected) << c.name;
        EXPECT_EQ(*runs, c.subscriptions) << c.name;
    }
}

TEST(ErrorOperatorsTest, RetryOfASourceFailingInsideSubscribeLoopsWithoutRecursion) {
    auto runs = std::make_shared<int>(0);
    // Every attempt fails before its Subscribe returns, so retrying by nested calls would go 50000
    // levels deep. Only the error of the last attempt is delivered.
    EXPECT_EQ(Record(Cold("#e", runs).Retry(50000)), "#e");
    EXPECT_EQ(*runs, 50000);
}

TEST(ErrorOperatorsTest, DisposingARetryStopsFurtherAttempts) {
    Subject<int> source;
    auto attempts = std::make_shared<int>(0);
    auto counted = Defer([&, attempts] {
        ++*attempts;
        return source.AsObservable();
    });
    // The empty error handler takes the final failure; without it the exception would come out of
    // the Play call below.
    auto s = counted.Retry(10).Subscribe([](int) {}, [](std::exception_ptr) {});
    Play(source, "#e");  // the subject has ended: every later attempt fails at once
    // The live subscription was attempt 1, and the nine that follow use up the limit within the
    // same call.
    EXPECT_EQ(*attempts, 10);
    Subject<int> fresh;
    auto again = Defer([&] { return fresh.AsObservable(); }).Retry().Subscribe([](int) {});
    // With unlimited attempts and a source that has not failed, disposal has to release the
    // current attempt.
    again.Dispose();
    EXPECT_FALSE(fresh.HasObservers());
}

}  // namespace
}  // namespace rx
