/*
 * Checks when shared streams start and drop their single source subscription, and how a property
 * is fed from a stream. A counting source records how often it was subscribed and how many
 * subscriptions are live, which tells reuse of a running source from a restart. The tests push
 * values through its subject and compare the counts with what each recorder saw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Publish.h"
#include "platform/rx/operators/ToReactiveProperty.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Recorder;

// A cold source over a subject that counts its subscriptions and how many are live.
struct CountedSource {
    Subject<int> subject;
    int subscriptions = 0;
    int live = 0;
    Observable<int> Stream() {
        // Captures this, so the CountedSource must stay in place and outlive the stream and its
        // subscriptions.
        return Create<int>([this](Observer<int> o) {
            ++subscriptions;
            ++live;
            // Joins the decrement to the subject's subscription, so one disposal both leaves the
            // subject and lowers live.
            return detail::Combine(subject.Subscribe(o), Disposable::Create([this] { --live; }));
        });
    }
};

TEST(SharingOperatorsTest, ShareRunsOneSourceSubscriptionForAllSubscribersAtATime) {
    CountedSource source;
    auto shared = source.Stream().Share();
    Recorder<int> a, b;
    auto sa = shared.Subscribe(a.AsObserver());
    auto sb = shared.Subscribe(b.AsObserver());
    source.subject.OnNext(1);
    EXPECT_EQ(source.subscriptions, 1);
    sa.Dispose();
    source.subject.OnNext(2);
    EXPECT_EQ(source.live, 1);
    sb.Dispose();
    EXPECT_EQ(source.live, 0);
    EXPECT_EQ(a.Text(), "1");
    EXPECT_EQ(b.Text(), "1,2");
    // The share dropped its source with its last subscriber, so this one starts a second source
    // subscription.
    auto again = shared.Subscribe([](int) {});
    EXPECT_EQ(source.subscriptions, 2);
}

TEST(SharingOperatorsTest, AShareThatEndedEndsLateSubscribersWithoutRunningTheSourceAgain) {
    CountedSource source;
    auto shared = source.Stream().Share();
    Recorder<int> early, late;
    auto s = shared.Subscribe(early.AsObserver());
    source.subject.OnNext(1);
    source.subject.OnCompleted();
    // The late subscriber gets only the completion; the earlier 1 is not replayed.
    auto l = shared.Subscribe(late.AsObserver());
    EXPECT_EQ(early.Text(), "1,|");
    EXPECT_EQ(late.Text(), "|");
    EXPECT_EQ(source.subscriptions, 1);
}

TEST(SharingOperatorsTest, PublishConnectsByHandAndTheConnectionHandleDisconnects) {
    CountedSource source;
    auto published = source.Stream().Publish();
    Recorder<int> seen;
    auto s = published.Subscribe(seen.AsObserver());
    // Lost to the subscriber, because nothing listens to the source before Connect.
    source.subject.OnNext(0);
    EXPECT_EQ(source.subscriptions, 0);
    auto connection = published.Connect();
    // Connecting again while connected starts nothing and returns an already disposed handle, so
    // the first handle is the one that disconnects.
    auto second = published.Connect();
    EXPECT_TRUE(second.IsDisposed());
    source.subject.OnNext(1);
    connection.Dispose();
    EXPECT_EQ(source.live, 0);
    source.subject.OnNext(2);
    EXPECT_EQ(seen.Text(), "1");
}

TEST(SharingOperatorsTest, ToReactivePropertyFollowsTheStreamAndStaysSettable) {
    Subject<int> source;
    auto property = source.AsObservable().ToReactiveProperty(0);
    Recorder<int> seen;
    auto s = property.Subscribe(seen.AsObserver());
    source.OnNext(1);
    source.OnNext(1);
    property.SetValue(5);
    source.OnNext(2);
    // The 0 is the initial value, the repeated 1 is dropped as equal, and setting 5 by hand does
    // not cut the link to the source, so 2 still arrives.
    EXPECT_EQ(seen.Text(), "0,1,5,2");
    property.Dispose();
    EXPECT_FALSE(source.HasObservers());

    auto readOnly = source.AsObservable().ToReadOnlyReactiveProperty();
    EXPECT_FALSE(readOnly.HasValue());
    source.OnNext(3);
    EXPECT_EQ(readOnly.Value(), 3);
}

}  // namespace
}  // namespace rx
