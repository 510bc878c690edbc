/*
 * Checks an event bus whose receivers each answer a published value with a stream, and whose
 * publisher gets one unit once those streams have completed. Subjects stand in for slow work, so
 * that a test decides when a receiver is done. The Recorder writes what arrives as text: "u," for
 * a unit, "|" for completion and "#" with the message for an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event/AsyncEventBus.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/platform/rx/RxTesting.h"

namespace {

using Dravo::Event::AsyncEventBus;
using rx::testing::Recorder;

TEST(AsyncEventBusTest, WithoutReceiversGivesOneUnitAtOnce) {
    AsyncEventBus<int> bus;
    Recorder<rx::Unit> seen;
    // With nobody to wait for, the result completes as soon as it is subscribed to.
    auto sub = bus.PublishAsyncAsObservable(1).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Text(), "u,|");
}

TEST(AsyncEventBusTest, CallsReceiversAtPublishAndWaitsForTheSlowest) {
    AsyncEventBus<int> bus;
    std::vector<std::string> calls;
    rx::Subject<rx::Unit> fast;
    rx::Subject<rx::Unit> slow;
    auto a = bus.Recieve([&](int v) {
        calls.push_back("a" + std::to_string(v));
        return fast.AsObservable();
    });
    auto b = bus.Recieve([&](int v) {
        calls.push_back("b" + std::to_string(v));
        return slow.AsObservable();
    });

    auto result = bus.PublishAsyncAsObservable(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));  // before anybody subscribed

    Recorder<rx::Unit> seen;
    auto sub = result.Subscribe(seen.AsObserver());
    fast.OnNext(rx::Unit{});  // values are ignored
    fast.OnCompleted();
    // The fast receiver is done but the slow one isn't, so nothing has arrived. Its completion
    // then brings the single unit and the end together.
    EXPECT_EQ(seen.Text(), "");
    slow.OnCompleted();
    EXPECT_EQ(seen.Text(), "u,|");
}

TEST(AsyncEventBusTest, APublishKeepsTheReceiversItStartedWith) {
    AsyncEventBus<int> bus;
    rx::Subject<rx::Unit> held;
    std::vector<std::string> calls;
    rx::Disposable added;
    // Registered first, so it has been called, and its stream is being waited for, by the time the
    // next receiver disposes it.
    rx::Disposable removed = bus.Recieve([&](int) {
        calls.push_back("removed");
        return held.AsObservable();
    });
    // Changes the receivers in the middle of a publish. The running publish must neither call the
    // one added here nor stop waiting for the one removed.
    auto changer = bus.Recieve([&](int) {
        calls.push_back("changer");
        removed.Dispose();
        added = bus.Recieve([&](int) {
            calls.push_back("added");
            return rx::Return(rx::Unit{});
        });
        return rx::Return(rx::Unit{});
    });

    Recorder<rx::Unit> seen;
    auto sub = bus.PublishAsyncAsObservable(1).Subscribe(seen.AsObserver());
    EXPECT_EQ(calls, (std::vector<std::string>{"removed", "changer"}));
    EXPECT_EQ(seen.Text(), "");  // the removed receiver is still awaited
    held.OnCompleted();
    EXPECT_EQ(seen.Text(), "u,|");

    calls.clear();
    // The changer goes before the second publish, as it would otherwise register yet another
    // receiver. Only the one added during the first publish is left to be called.
    changer.Dispose();
    bus.PublishAsyncAsObservable(2).Subscribe([](rx::Unit) {}).Detach();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(AsyncEventBusTest, FailuresReachThePublisher) {
    AsyncEventBus<int> bus;
    int laterCalls = 0;
    // An error inside a receiver's stream travels through the result to the subscriber.
    auto failing =
        bus.Recieve([](int) { return rx::Throw<rx::Unit>(lang::InvalidOperationException("stream")); });
    Recorder<rx::Unit> seen;
    auto sub = bus.PublishAsyncAsObservable(1).Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Text(), "#stream");

    // An exception from the receiver's own call leaves the publish call directly, before there is
    // a result to subscribe to. Receivers registered after it are then not called, so laterCalls
    // stays 0.
    auto throwing =
        bus.Recieve([](int) -> rx::Observable<rx::Unit> { throw lang::ArgumentException("call"); });
    auto later = bus.Recieve([&](int) {
        ++laterCalls;
        return rx::Return(rx::Unit{});
    });
    EXPECT_THROW((void)bus.PublishAsyncAsObservable(2), lang::ArgumentException);
    EXPECT_EQ(laterCalls, 0);
}

}  // namespace
