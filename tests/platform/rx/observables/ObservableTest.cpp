/*
 * These tests cover what a subscription promises: the order of values and end signals, when the
 * returned handle reads as disposed, and where errors go. Most sources here run inside Subscribe,
 * so their whole output is recorded before the call returns. The Create tests instead copy the
 * observer out of the subscribe function and drive it afterwards, which lets them signal after an
 * end, after disposal, or drop the observer altogether.
 */
#include <gtest/gtest.h>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Defer.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/Finally.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Recorder;

TEST(ObservableTest, BasicFactoriesDeliverAndEndInsideSubscribe) {
    struct Case {
        const char* name;
        Observable<int> source;
        std::string expected;
        // True even for Never: with nobody holding its observer, the subscription ends without any
        // signal.
        bool ended;  // the subscription reads as disposed
    };
    const Case cases[] = {
        {"Return", Return(7), "7,|", true},
        {"Empty", Empty<int>(), "|", true},
        {"Never lets go at once", Never<int>(), "", true},
        {"Throw", Throw<int>(lang::TimeoutException("late")), "#late", true},
        {"Defer", Defer([] { return Return(3); }), "3,|", true},
        {"Defer failing", Defer([]() -> Observable<int> { throw lang::FormatException("bad"); }), "#bad",
         true},
    };
    for (const auto& c : cases) {
        Recorder<int> seen;
        auto subscription = c.source.Subscribe(seen.AsObserver());
        EXPECT_EQ(seen.Text(), c.expected) << c.name;
        EXPECT_EQ(subscription.IsDisposed(), c.ended) << c.name;
    }
}

TEST(ObservableTest, SubscribeFormsPickCallbacksByTheirParameters) {
    std::string log;
    auto source = Return(1);
    source.Subscribe([&](int v) { log += "n" + std::to_string(v); }).Detach();
    source.Subscribe([&](int) { log += "n"; }, [&] { log += "c"; }).Detach();
    // With two callbacks, the second one's parameter decides its role: taking an exception_ptr
    // makes it the error handler, taking nothing makes it the completion handler. The four calls
    // add "n1", "nc", "e" and "nc".
    Throw<int>(lang::TimeoutException())
        .Subscribe([&](int) {}, [&](std::exception_ptr) { log += "e"; })
        .Detach();
    source.Subscribe([&](int) { log += "n"; }, [&](std::exception_ptr) { log += "e"; }, [&] { log += "c"; })
        .Detach();
    EXPECT_EQ(log, "n1ncenc");
}

TEST(ObservableTest, AnErrorWithoutHandlerLeavesThroughTheProducer) {
    auto source = Throw<int>(lang::TimeoutException("unhandled"));
    // Throw fails while Subscribe is running, so with no error callback the original exception
    // type comes out of the Subscribe call itself.
    EXPECT_THROW(source.Subscribe([](int) {}).Detach(), lang::TimeoutException);
}

TEST(ObservableTest, NullObservableThrowsOnSubscribe) {
    Observable<int> none;
    // A default-constructed Observable holds no source and tests false; the failure comes on
    // Subscribe, not on construction.
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Subscribe([](int) {}).Detach(), lang::NullReferenceException);
}

TEST(ObservableTest, CreateIgnoresCallsAfterTheEndAndAfterDisposal) {
    Observer<int> kept;
    bool cleaned = false;
    auto source = Create<int>([&](Observer<int> observer) {
        // Keeping a copy of the observer keeps the stream open after the subscribe function
        // returns, and lets the test act as a late producer.
        kept = observer;
        observer.OnNext(1);
        return Disposable::Create([&] { cleaned = true; });
    });
    Recorder<int> seen;
    auto subscription = source.Subscribe(seen.AsObserver());
    kept.OnNext(2);
    subscription.Dispose();
    EXPECT_TRUE(cleaned);
    // Disposal on the subscriber's side is visible to the producer, which can poll IsStopped to
    // quit early.
    EXPECT_TRUE(kept.IsStopped());
    kept.OnNext(3);
    kept.OnCompleted();
    EXPECT_EQ(seen.Text(), "1,2");

    Recorder<int> ended;
    // Subscribing again reruns the function above and overwrites `kept`, so the calls below reach
    // the second subscription.
    auto second = source.Subscribe(ended.AsObserver());
    kept.OnCompleted();
    // An end signal from the producer also flips the subscriber's handle to disposed; the value
    // and error that follow are dropped.
    EXPECT_TRUE(second.IsDisposed());
    kept.OnNext(4);
    kept.OnError(std::make_exception_ptr(lang::TimeoutException()));
    EXPECT_EQ(ended.Text(), "1,|");
}

TEST(ObservableTest, EachSubscriptionOfAColdSourceRunsItsWork) {
    int runs = 0;
    // The factory runs once per Subscribe, so the first subscriber gets 1 and the second gets 2.
    auto source = Defer([&] {
        ++runs;
        return Return(runs);
    });
    Recorder<int> a, b;
    source.Subscribe(a.AsObserver()).Detach();
    source.Subscribe(b.AsObserver()).Detach();
    EXPECT_EQ(a.Text(), "1,|");
    EXPECT_EQ(b.Text(), "2,|");
}

}  // namespace
}  // namespace rx

namespace rx {
namespace {

TEST(ObservableTest, AProducerLettingGoOfItsObserverEndsTheSubscriptionSilently) {
    // The observer sits behind a shared pointer so that the test can later overwrite the one
    // remaining copy.
    auto kept = std::make_shared<Observer<int>>();
    auto producer = Create<int>([kept](Observer<int> observer) {
        *kept = observer;
        return Disposable::Empty();
    });
    std::string log;
    auto subscription = producer.Finally([&] { log += "finally"; })
                            .Subscribe([&](int v) { log += std::to_string(v); }, [&] { log += "|"; });
    kept->OnNext(1);
    // The returned Empty handle does not end the stream; the copy in `kept` keeps it alive.
    EXPECT_FALSE(subscription.IsDisposed());
    *kept = Observer<int>();  // the producer is gone
    // Dropping the last observer copy runs the Finally action and ends the handle, yet no "|" is
    // logged because completion was not signalled.
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(log, "1finally");
}

}  // namespace
}  // namespace rx
