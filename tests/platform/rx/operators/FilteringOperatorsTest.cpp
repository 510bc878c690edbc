/*
 * Runs one table of operator cases three ways: on a cold source that plays its whole script inside
 * Subscribe, on a hot subject played afterwards, and on a subject whose subscription is disposed
 * before anything is played. Each row is wrapped so that operators yielding ints, strings, buffers
 * or units all reduce to comparable text. Scripts and expected texts share one notation: values
 * separated by commas, | for completion and # with a message for an error. Separate tests cover
 * when Take lets go, the second stream of TakeUntil, and rejected arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Buffer.h"
#include "platform/rx/operators/DistinctUntilChanged.h"
#include "platform/rx/operators/First.h"
#include "platform/rx/operators/Scan.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Skip.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/TakeUntil.h"
#include "platform/rx/operators/TakeWhile.h"
#include "platform/rx/operators/Where.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Cold;
using testing::Play;
using testing::Record;
using testing::Recorder;

// A subscription made by a case: its handle and what its subscriber has seen so far.
struct Run {
    Disposable handle;
    std::function<std::string()> seen;
};

// One expected text must hold for both cold and hot sources, so a row may not depend on whether
// values arrive during Subscribe or after it.
struct Case {
    const char* name;
    std::function<Run(const Observable<int>&)> apply;
    const char* script;
    const char* expected;
};

// Gives a generic lambda the uniform signature of Case::apply. The value type is deduced from the
// operator's result, so each row gets a matching Recorder<T>, and only text leaves this function.
template <class F>
std::function<Run(const Observable<int>&)> Op(F f) {
    return [f](const Observable<int>& source) {
        auto result = f(source);
        using T = typename decltype(result)::ValueType;
        Recorder<T> seen;
        auto handle = result.Subscribe(seen.AsObserver());
        // The closure keeps a copy of the recorder, while a hot source delivers only after this
        // function has returned. This works only because copies of a Recorder share one log.
        return Run{std::move(handle), [seen] { return seen.Text(); }};
    };
}

// Buffer(3, 1) opens a buffer at every value, so 1,2,3,4 gives [1 2 3] and [2 3 4] as they fill,
// and completion flushes the unfinished [3 4] and [4]. Buffer(1, 2) opens one at every second
// value, giving [1] and [3]. In the TakeWhile row the 5 ends the stream, so the last 1 is not
// delivered although it would pass the predicate.
const Case kCases[] = {
    {"Select", Op([](auto s) { return s.Select([](int x) { return x * 10; }); }), "1,2,|", "10,20,|"},
    {"Select error passes", Op([](auto s) { return s.Select([](int x) { return x; }); }), "1,#e", "1,#e"},
    {"Select throwing", Op([](auto s) {
         return s.Select([](int x) {
             // The exception becomes the stream's error at 2, so neither 3 nor the completion
             // follows.
             if (x == 2) throw lang::FormatException("f");
             return x;
         });
     }),
     "1,2,3,|", "1,#f"},
    {"Where", Op([](auto s) { return s.Where([](int x) { return x % 2 == 0; }); }), "1,2,3,4,|", "2,4,|"},
    {"Where throwing",
     Op([](auto s) { return s.Where([](int) -> bool { throw lang::FormatException("p"); }); }), "1,|", "#p"},
    {"First", Op([](auto s) { return s.First(); }), "1,2,|", "1,|"},
    {"First empty", Op([](auto s) { return s.First(); }), "|", "#Sequence contains no elements."},
    {"First error", Op([](auto s) { return s.First(); }), "#e", "#e"},
    {"Take", Op([](auto s) { return s.Take(2); }), "1,2,3,|", "1,2,|"},
    {"Take short", Op([](auto s) { return s.Take(5); }), "1,|", "1,|"},
    {"Take zero", Op([](auto s) { return s.Take(0); }), "1,|", "|"},
    {"TakeWhile", Op([](auto s) { return s.TakeWhile([](int x) { return x < 3; }); }), "1,2,5,1,|", "1,2,|"},
    {"Skip", Op([](auto s) { return s.Skip(2); }), "1,2,3,4,|", "3,4,|"},
    {"Skip error", Op([](auto s) { return s.Skip(2); }), "1,#e", "#e"},
    {"DistinctUntilChanged", Op([](auto s) { return s.DistinctUntilChanged(); }), "1,1,2,2,1,|", "1,2,1,|"},
    {"Scan", Op([](auto s) { return s.Scan([](int a, int x) { return a + x; }); }), "1,2,3,|", "1,3,6,|"},
    {"Scan seed", Op([](auto s) {
         // The seed itself is not sent: the accumulator goes from > to >1 to >12, and only the
         // last two appear.
         return s.Scan(std::string(">"), [](std::string a, int x) { return a + std::to_string(x); });
     }),
     "1,2,|", ">1,>12,|"},
    {"Buffer", Op([](auto s) { return s.Buffer(2); }), "1,2,3,4,5,|", "[1 2],[3 4],[5],|"},
    {"Buffer skip", Op([](auto s) { return s.Buffer(3, 1); }), "1,2,3,4,|", "[1 2 3],[2 3 4],[3 4],[4],|"},
    {"Buffer gaps", Op([](auto s) { return s.Buffer(1, 2); }), "1,2,3,4,|", "[1],[3],|"},
    {"Buffer error drops", Op([](auto s) { return s.Buffer(2); }), "1,#e", "#e"},
    {"AsUnitObservable", Op([](auto s) { return s.AsUnitObservable(); }), "1,2,|", "u,u,|"},
};

TEST(FilteringOperatorsTest, ColdSourcesDeliverAndEndInsideSubscribe) {
    for (const auto& c : kCases) {
        auto run = c.apply(Cold(c.script));
        EXPECT_EQ(run.seen(), c.expected) << c.name;
        // The end arrived before Subscribe could return its handle, so the handle must come back
        // already disposed.
        EXPECT_TRUE(run.handle.IsDisposed()) << c.name;
    }
}

TEST(FilteringOperatorsTest, HotSourcesGiveTheSameAndAreLetGoAtTheEnd) {
    for (const auto& c : kCases) {
        Subject<int> subject;
        auto run = c.apply(subject);
        Play(subject, c.script);
        EXPECT_EQ(run.seen(), c.expected) << c.name;
        // Every script ends in | or an error, so each stream is over by now and may leave no
        // observer behind.
        EXPECT_FALSE(subject.HasObservers()) << c.name;
    }
}

TEST(FilteringOperatorsTest, DisposingTheResultLetsTheSourceGoAndStopsDelivery) {
    for (const auto& c : kCases) {
        Subject<int> subject;
        auto run = c.apply(subject);
        // Taken rather than assumed empty, since a row that needs no value to finish, such as
        // Take(0), may record its end on subscribing.
        const std::string before = run.seen();
        run.handle.Dispose();
        EXPECT_FALSE(subject.HasObservers()) << c.name;
        // Playing the whole script after disposal would expose an operator that still forwards
        // values or its end.
        Play(subject, c.script);
        EXPECT_EQ(run.seen(), before) << c.name;
    }
}

TEST(FilteringOperatorsTest, TakeEndsTheSourceSubscriptionAtTheLastValue) {
    Subject<int> subject;
    Recorder<int> seen;
    auto subscription = subject.AsObservable().Take(2).Subscribe(seen.AsObserver());
    subject.OnNext(1);
    EXPECT_TRUE(subject.HasObservers());
    subject.OnNext(2);
    // The release happens within the OnNext that delivers the second value; waiting for a third
    // would keep the source subscribed for no use.
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_TRUE(subscription.IsDisposed());
    EXPECT_EQ(seen.Text(), "1,2,|");
}

TEST(FilteringOperatorsTest, TakeUntilEndsOnTheOtherStreamsFirstValueOrError) {
    struct UntilCase {
        const char* name;
        const char* other;
        const char* expected;
    };
    // A value from the other stream completes the result and an error is passed on, but its
    // completion alone changes nothing: 2 still gets through and the text has no |.
    const UntilCase cases[] = {
        {"value", "9", "1,|"},
        {"error", "#stop", "1,#stop"},
        {"completion only", "|", "1,2"},
    };
    for (const auto& c : cases) {
        Subject<int> source, other;
        Recorder<int> seen;
        auto s = source.AsObservable().TakeUntil(other.AsObservable()).Subscribe(seen.AsObserver());
        // One value goes before the other stream plays and one after it, so the text shows whether
        // that stream ended the result.
        source.OnNext(1);
        Play(other, c.other);
        source.OnNext(2);
        EXPECT_EQ(seen.Text(), c.expected) << c.name;
        // In the completion-only row the result is still open, and this call is what releases the
        // source.
        s.Dispose();
        EXPECT_FALSE(source.HasObservers()) << c.name;
        EXPECT_FALSE(other.HasObservers()) << c.name;
    }
    // An `other` that fires inside Subscribe ends before the source is subscribed.
    Subject<int> source;
    // The text is just |, as the cold 1 fires during Subscribe.
    EXPECT_EQ(Record(source.AsObservable().TakeUntil(Cold("1"))), "|");
    EXPECT_FALSE(source.HasObservers());
}

// The counts are checked when the operator is called, since none of these results is subscribed.
// Zero is refused for both Buffer arguments, while the table accepts Take(0).
TEST(FilteringOperatorsTest, InvalidCountsThrowAtOnce) {
    auto source = Cold("|");
    EXPECT_THROW((void)source.Take(-1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW((void)source.Skip(-1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW((void)source.Buffer(0), lang::ArgumentOutOfRangeException);
    EXPECT_THROW((void)source.Buffer(2, 0), lang::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace rx
