/*
 * Pins down how cancellation travels from a source to its tokens. Callbacks run synchronously
 * inside Cancel, a token stays readable after its source has gone, and a registration is a handle
 * whose lifetime decides whether its callback can still run. The tests therefore keep
 * registrations in locals, and declare the counters and logs that the callbacks capture by
 * reference ahead of them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"

namespace {

using task::CancellationToken;
using task::CancellationTokenRegistration;
using task::CancellationTokenSource;

TEST(CancellationTokenSourceTest, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> log;
    // Declared ahead of first because that callback captures it by reference, but filled after it,
    // so that first is the earlier registration and can remove this one in time.
    std::optional<CancellationTokenRegistration> second;
    auto first = token.Register([&] {
        log.push_back("first");
        second.reset();  // removed by an earlier callback: does not run
    });
    second = token.Register([&] { log.push_back("second"); });
    auto third = token.Register([&] {
        log.push_back("third");
        // Cancellation has already been requested here, so Register runs the callback before it
        // returns, and the entry lands right after "third".
        auto late = token.Register([&] { log.push_back("late, at once"); });
    });
    {
        // This registration ends with its block, before Cancel, so "disposed" must be missing from
        // the log.
        auto disposed = token.Register([&] { log.push_back("disposed"); });
    }
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();
    // The repeated call must add nothing: the log still holds three entries, not six.
    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "late, at once"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), lang::OperationCanceledException);
}

TEST(CancellationTokenSourceTest, ThrowingCallbacksDoNotStopTheOthers) {
    CancellationTokenSource source;
    int ran = 0;
    auto a = source.Token().Register([&] {
        ++ran;
        throw lang::FormatException("first");
    });
    auto b = source.Token().Register([&] {
        ++ran;
        throw lang::TimeoutException("second");
    });
    // Both callbacks throw and both still run. Cancel passes on the first exception, so the type
    // is FormatException and not TimeoutException.
    EXPECT_THROW(source.Cancel(), lang::FormatException);
    EXPECT_EQ(ran, 2);
}

TEST(CancellationTokenSourceTest, TokensOutliveTheirSource) {
    struct Case {
        const char* Name;
        bool CancelFirst;
        bool Canceled;
        bool CanBeCanceled;
    };
    // A token canceled in time keeps reporting so after its source is gone. One whose source went
    // uncanceled can no longer be canceled at all, so CanBeCanceled turns false.
    const Case cases[] = {{"canceled, then gone", true, true, true},
                          {"gone uncanceled", false, false, false}};
    for (const Case& c : cases) {
        int ran = 0;
        CancellationToken token;
        CancellationTokenRegistration kept;
        {
            CancellationTokenSource source;
            token = source.Token();
            kept = token.Register([&] { ++ran; });
            if (c.CancelFirst) source.Cancel();
        }
        EXPECT_EQ(token.IsCancellationRequested(), c.Canceled) << c.Name;
        EXPECT_EQ(token.CanBeCanceled(), c.CanBeCanceled) << c.Name;
        EXPECT_EQ(ran, c.Canceled ? 1 : 0) << c.Name;
        auto after = token.Register([&] { ++ran; });  // runs at once only when canceled
        EXPECT_EQ(ran, c.Canceled ? 2 : 0) << c.Name;
    }

    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
}

TEST(CancellationTokenSourceTest, AssigningANewSourceLeavesTheOldTokensUncanceled) {
    CancellationTokenSource source;
    const CancellationToken old = source.Token();
    int ran = 0;
    auto registration = old.Register([&] { ++ran; });
    // Assignment lets go of the old source's state just as its destruction would. The Cancel that
    // follows reaches only tokens taken from the new source.
    source = CancellationTokenSource();
    source.Cancel();
    EXPECT_FALSE(old.IsCancellationRequested());
    EXPECT_FALSE(old.CanBeCanceled());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

}  // namespace
