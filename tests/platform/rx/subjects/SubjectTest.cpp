/*
 * Exercises the two subject types, which are observer and observable at once: what is pushed in
 * through `OnNext`, `OnError` or `OnCompleted` comes out at the subscribers. The plain subject
 * passes values on during the call and keeps none of them, while the async one holds back its last
 * value until completion. A `Recorder` turns what it receives into text: a value is followed by a
 * comma, completion is `|`, and an error is `#` with its message. Handlers that change the
 * subscriber list in the middle of a delivery, and handles that outlive the subject, are covered
 * as well.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/rx/subjects/AsyncSubject.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Recorder;

TEST(SubjectTest, DeliversSynchronouslyInSubscriptionOrderWithoutReplay) {
    Subject<int> subject;
    std::string order;
    // Sent before anyone has subscribed. The 0 must not turn up in `order`, which is what rules
    // out replay.
    subject.OnNext(0);
    auto a = subject.Subscribe([&](int v) { order += "a" + std::to_string(v); });
    auto b = subject.Subscribe([&](int v) { order += "b" + std::to_string(v); });
    subject.OnNext(1);
    EXPECT_EQ(order, "a1b1");
    EXPECT_TRUE(subject.HasObservers());
    a.Dispose();
    b.Dispose();
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(2);
    EXPECT_EQ(order, "a1b1");
}

TEST(SubjectTest, AnEndReachesCurrentAndLaterSubscribersAndStopsDelivery) {
    struct Case {
        const char* name;
        bool fail;
        std::string early;
        std::string late;
    };
    const Case cases[] = {
        {"completion", false, "1,|", "|"},
        {"error", true, "1,#boom", "#boom"},
    };
    for (const auto& c : cases) {
        Subject<int> subject;
        Recorder<int> early, late;
        auto e = subject.Subscribe(early.AsObserver());
        subject.OnNext(1);
        if (c.fail)
            subject.OnError(std::make_exception_ptr(lang::InvalidOperationException("boom")));
        else
            subject.OnCompleted();
        // Both calls come after the end. The early recorder's text must still hold a single end
        // mark and no 2.
        subject.OnNext(2);
        subject.OnCompleted();
        auto l = subject.Subscribe(late.AsObserver());
        EXPECT_EQ(early.Text(), c.early) << c.name;
        EXPECT_EQ(late.Text(), c.late) << c.name;
        EXPECT_TRUE(e.IsDisposed()) << c.name;
        EXPECT_FALSE(subject.HasObservers()) << c.name;
    }
}

TEST(SubjectTest, HandlersMayPublishSubscribeAndDisposeDuringDelivery) {
    Subject<int> subject;
    std::string log;
    // The handles are declared ahead of the handlers, which capture them by reference. `self` is
    // filled when `Subscribe` returns, before the first `OnNext` can run the handler that disposes
    // it.
    Disposable self;
    Disposable added;
    Disposable next;
    self = subject.Subscribe([&](int v) {
        log += "s" + std::to_string(v);
        self.Dispose();  // its own subscription, while it runs
        added = subject.Subscribe([&](int w) { log += "n" + std::to_string(w); });
        if (v == 1) subject.OnNext(10);  // nested publish
    });
    next = subject.Subscribe([&](int v) { log += "t" + std::to_string(v); });
    // The first handler logs s1, leaves, adds the new subscriber and publishes 10, which runs to
    // its end as t10 and n10. Only then does the outer delivery go on with t1. The added
    // subscriber gets no 1, because it joined after that delivery had begun.
    subject.OnNext(1);
    // The nested 10 reaches `t` and the subscriber added during the first delivery; `s` is gone.
    EXPECT_EQ(log, "s1t10n10t1");
    subject.OnNext(2);
    EXPECT_EQ(log, "s1t10n10t1t2n2");
}

TEST(SubjectTest, AHandlerDisposingALaterSubscriberStopsItsCurrentDelivery) {
    Subject<int> subject;
    std::string log;
    Disposable second;
    auto first = subject.Subscribe([&](int) {
        log += "1";
        second.Dispose();
    });
    second = subject.Subscribe([&](int) { log += "2"; });
    subject.OnNext(0);
    EXPECT_EQ(log, "1");
}

TEST(SubjectTest, DestroyingTheSubjectLetsSubscribersGoAndItsStreamsStaySafe) {
    // The optional lets the test destroy the subject with `reset()` while the stream, the observer
    // and the subscription made from it live on.
    std::optional<Subject<int>> subject(std::in_place);
    auto stream = subject->AsObservable();
    Recorder<int> seen;
    auto subscription = stream.Subscribe(seen.AsObserver());
    Observer<int> asObserver = subject->AsObserver();
    subject.reset();
    EXPECT_TRUE(subscription.IsDisposed());
    asObserver.OnNext(1);
    Recorder<int> later;
    auto l = stream.Subscribe(later.AsObserver());
    // An empty text also means that destruction is not reported as a completion, which would have
    // left a `|`.
    EXPECT_EQ(seen.Text(), "");
    EXPECT_EQ(later.Text(), "");
}

TEST(SubjectTest, ASubjectCanSubscribeToAnotherStream) {
    Subject<int> source;
    Subject<int> relay;
    Recorder<int> seen;
    auto r = relay.Subscribe(seen.AsObserver());
    auto s = source.Subscribe(relay);  // the subject as an observer
    source.OnNext(5);
    source.OnCompleted();
    EXPECT_EQ(seen.Text(), "5,|");
}

TEST(AsyncSubjectTest, SendsTheLastValueWithTheCompletionToEarlyAndLateSubscribers) {
    struct Case {
        const char* name;
        int values;
        bool fail;
        std::string expected;
    };
    const Case cases[] = {
        {"values", 2, false, "2,|"},
        {"no value", 0, false, "|"},
        {"error", 2, true, "#bad"},
    };
    for (const auto& c : cases) {
        AsyncSubject<int> subject;
        Recorder<int> early, late;
        auto e = subject.Subscribe(early.AsObserver());
        // With two values the subject receives 1 and then 2. Nothing may reach the early recorder
        // yet, and completion then sends "2,|". An error sends no value at all, only "#bad".
        for (int i = 1; i <= c.values; ++i) subject.OnNext(i);
        EXPECT_EQ(early.Text(), "") << c.name;
        if (c.fail)
            subject.OnError(std::make_exception_ptr(lang::FormatException("bad")));
        else
            subject.OnCompleted();
        auto l = subject.Subscribe(late.AsObserver());
        EXPECT_EQ(early.Text(), c.expected) << c.name;
        EXPECT_EQ(late.Text(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace rx
