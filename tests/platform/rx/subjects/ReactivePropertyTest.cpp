/*
 * Checks which values properties send and what ends them. A writable property sends its current
 * value on subscribing and then its changes; a read-only one is either a view of such a property
 * or is fed by a stream. Recorders collect what subscribers see. Several tests use the end of a
 * block, or the reset of an optional, to destroy a property or owner at a chosen moment, so the
 * scopes are part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Recorder;

TEST(ReactivePropertyTest, SubscribersGetTheCurrentValueThenChangesButNoEqualSets) {
    ReactiveProperty<int> property(1);
    Recorder<int> seen;
    auto s = property.Subscribe(seen.AsObserver());
    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    // Sends 2 although it is the current value, which accounts for the second 2 in the text; the
    // equal sets around it send nothing.
    property.SetValueAndForceNotify(2);
    property.SetValue(3);
    EXPECT_EQ(property.Value(), 3);
    EXPECT_EQ(seen.Text(), "1,2,2,3");
}

TEST(ReactivePropertyTest, WithoutInitialValueNothingIsSentUntilTheFirstSet) {
    ReactiveProperty<int> property;
    EXPECT_FALSE(property.HasValue());
    Recorder<int> seen;
    auto s = property.Subscribe(seen.AsObserver());
    EXPECT_EQ(seen.Text(), "");
    property.SetValue(0);  // equal to the default, still the first value
    property.SetValue(0);
    EXPECT_TRUE(property.HasValue());
    EXPECT_EQ(seen.Text(), "0");
}

TEST(ReactivePropertyTest, DisposingOrDestroyingCompletesSubscribers) {
    Recorder<int> a, b, late;
    {
        ReactiveProperty<int> property(4);
        auto sa = property.Subscribe(a.AsObserver());
        property.Dispose();
        EXPECT_TRUE(property.IsDisposed());
        EXPECT_TRUE(sa.IsDisposed());
        // After disposal a set still stores the value but reaches nobody: the first recorder stays
        // at 4,|.
        property.SetValue(5);
        EXPECT_EQ(property.Value(), 5);
        // Subscribing to a disposed property gives only the completion, not the stored 5.
        auto sl = property.Subscribe(late.AsObserver());
    }
    {
        ReactiveProperty<int> property(7);
        // Detach gives up the handle without ending the subscription, so the completion in 7,|
        // comes from the property's destructor.
        property.Subscribe(b.AsObserver()).Detach();
    }
    EXPECT_EQ(a.Text(), "4,|");
    EXPECT_EQ(late.Text(), "|");
    EXPECT_EQ(b.Text(), "7,|");
}

TEST(ReactivePropertyTest, AHandlerMaySetThePropertyWhileItIsNotified) {
    ReactiveProperty<int> property(0);
    std::string log;
    auto clamp = property.Subscribe([&](int v) {
        log += std::to_string(v) + " ";
        // Setting 50 calls this handler first, and the nested set sends 10 to both subscribers
        // before the delivery of 50 goes on. The recursion stops there, as 10 is not above the
        // limit. The last value a later subscriber receives can thus differ from Value().
        if (v > 10) property.SetValue(10);
    });
    Recorder<int> other;
    auto o = property.Subscribe(other.AsObserver());
    property.SetValue(50);
    EXPECT_EQ(property.Value(), 10);
    EXPECT_EQ(log, "0 50 10 ");
    // The second subscriber sees the clamp nested inside the first delivery, then the 50.
    EXPECT_EQ(other.Text(), "0,10,50");
}

TEST(ReactivePropertyTest, MoveKeepsSubscribersAndMoveAssignmentEndsTheOverwrittenOne) {
    Recorder<int> first, second;
    ReactiveProperty<int> a(1);
    auto sa = a.Subscribe(first.AsObserver());
    ReactiveProperty<int> moved = std::move(a);
    moved.SetValue(2);
    ReactiveProperty<int> b(9);
    auto sb = b.Subscribe(second.AsObserver());
    // The subscribers b had are completed, and those that came along from a through moved now
    // belong to b, so the next set reaches only them.
    b = std::move(moved);
    b.SetValue(3);
    EXPECT_EQ(first.Text(), "1,2,3");
    EXPECT_EQ(second.Text(), "9,|");
    // A moved-from property has no state left to read and throws.
    EXPECT_THROW(a.Value(), lang::ObjectDisposedException);
}

TEST(ReadOnlyReactivePropertyTest, AViewSharesTheValueAndEndsWithTheProperty) {
    Recorder<int> seen;
    ReadOnlyReactiveProperty<int> view;
    EXPECT_THROW(view.Value(), lang::NullReferenceException);
    {
        ReactiveProperty<int> property(1);
        // The view shares the property's state and takes no copy of the value, so later sets show
        // through it.
        view = property;
        auto s = view.Subscribe(seen.AsObserver());
        // Keeps the subscription alive past this block, so that the completion from destroying the
        // property is recorded.
        s.Detach();
        property.SetValue(2);
        view.Dispose();  // a view cannot end the property
        property.SetValue(3);
    }
    // The view keeps the shared state alive, so the last value stays readable after the property
    // is gone.
    EXPECT_EQ(view.Value(), 3);
    EXPECT_TRUE(view.IsDisposed());
    EXPECT_EQ(seen.Text(), "1,2,3,|");
}

TEST(ReadOnlyReactivePropertyTest, AStreamFedPropertyEndsWithItsLastCopy) {
    Subject<int> source;
    Recorder<int> seen;
    // Held in an optional so that this first copy can be destroyed at a chosen point. Without an
    // initial value it is empty until the source sends one.
    std::optional<ReadOnlyReactiveProperty<int>> property(std::in_place, source.AsObservable());
    EXPECT_FALSE(property->HasValue());
    auto copy = *property;
    auto s = copy.Subscribe(seen.AsObserver());
    source.OnNext(1);
    source.OnNext(1);
    source.OnNext(2);
    property.reset();
    // The remaining copy keeps the source subscription going.
    EXPECT_TRUE(source.HasObservers());
    // Overwriting the last copy releases the source and completes the subscribers.
    copy = ReadOnlyReactiveProperty<int>();
    EXPECT_FALSE(source.HasObservers());
    EXPECT_EQ(seen.Text(), "1,2,|");
}

TEST(ReadOnlyReactivePropertyTest, SourceErrorEndsThePropertyAndCompletionLeavesIt) {
    Subject<int> completing, failing;
    ReadOnlyReactiveProperty<int> kept(completing.AsObservable(), 0);
    ReadOnlyReactiveProperty<int> failed(failing.AsObservable(), 0);
    Recorder<int> a, b;
    auto sa = kept.Subscribe(a.AsObserver());
    auto sb = failed.Subscribe(b.AsObserver());
    completing.OnNext(1);
    completing.OnCompleted();
    failing.OnError(std::make_exception_ptr(lang::TimeoutException("gone")));
    // The source's completion is not passed on: the property keeps its value and stays open, while
    // an error both reaches subscribers and disposes the property.
    EXPECT_EQ(a.Text(), "0,1");
    EXPECT_FALSE(kept.IsDisposed());
    EXPECT_EQ(b.Text(), "0,#gone");
    EXPECT_TRUE(failed.IsDisposed());
}

TEST(ReadOnlyReactivePropertyTest, AsDisposableLetsAnOwnerEndIt) {
    Subject<int> source;
    ReadOnlyReactiveProperty<int> property(source.AsObservable());
    Recorder<int> seen;
    auto s = property.Subscribe(seen.AsObserver());
    {
        CompositeDisposable owner;
        // Hands the property's end to the owner, which disposes it when the block closes, although
        // property itself lives on.
        property.AsDisposable().AddTo(owner);
        source.OnNext(3);
    }
    EXPECT_TRUE(property.IsDisposed());
    EXPECT_FALSE(source.HasObservers());
    // Ending the property stops updates but leaves the last value readable.
    EXPECT_EQ(property.Value(), 3);
    EXPECT_EQ(seen.Text(), "3,|");
}

}  // namespace
}  // namespace rx
