/*
 * Drives a Conditional by hand through two bool subjects, so each emission is a step the test
 * controls. A test hands the pair of streams to one of the When methods, pushes values in a chosen
 * order and then reads State(), or the list a subscriber recorded. The observer checks on the
 * subjects show whether the condition still holds its subscriptions after a new feed or a Dispose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/procedure/conditional/Conditional.h"
#include "platform/rx/subjects/Subject.h"

namespace {

using Dravo::Procedure::Conditional::Conditional;

struct Feed {
    rx::Subject<bool> a;
    rx::Subject<bool> b;
    std::vector<rx::Observable<bool>> Streams() const { return {a.AsObservable(), b.AsObservable()}; }
};

TEST(ConditionalTest, EverythingTrueWaitsForEveryStreamAndFollowsTheLatest) {
    Conditional conditional;
    Feed feed;
    std::vector<bool> seen;
    auto sub = conditional.AsObservable().Subscribe([&](bool v) { seen.push_back(v); });
    conditional.WhenEverythingIsTrue(feed.Streams());

    feed.a.OnNext(true);
    EXPECT_FALSE(conditional.State());  // b has given nothing yet
    feed.b.OnNext(true);
    EXPECT_TRUE(conditional.State());
    feed.a.OnNext(false);
    EXPECT_FALSE(conditional.State());
    feed.a.OnNext(true);

    // The leading false precedes any combined result. The other three come from b's first true,
    // a's false and a's second true; a's first true adds nothing because b had no value.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST(ConditionalTest, EverythingFalseAndCustomApplyTheirFunctionToTheLatestValues) {
    struct Case {
        bool a;
        bool b;
        bool everythingFalse;
        bool exactlyOne;
    };
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, false, true},
                          Case{false, true, false, true}, Case{true, true, false, false}}) {
        Feed feed;
        Conditional none;
        Conditional one;
        none.WhenEverythingIsFalse(feed.Streams());
        // Inequality of the two values is true for exactly one true input, whichever stream gave
        // it.
        one.WhenCustom(feed.Streams(), [](const std::vector<bool>& v) { return v.at(0) != v.at(1); });
        feed.a.OnNext(c.a);
        feed.b.OnNext(c.b);
        EXPECT_EQ(none.State(), c.everythingFalse) << c.a << c.b;
        EXPECT_EQ(one.State(), c.exactlyOne) << c.a << c.b;
    }
}

TEST(ConditionalTest, ANewFeedEndsThePreviousOne) {
    Feed first;
    Feed second;
    Conditional conditional;
    conditional.WhenEverythingIsTrue(first.Streams());
    conditional.WhenEverythingIsFalse(second.Streams());

    // Two trues would satisfy the rule of the first feed, so a state of false shows that its
    // values no longer count.
    first.a.OnNext(true);
    first.b.OnNext(true);
    EXPECT_FALSE(conditional.State());
    EXPECT_FALSE(first.a.HasObservers());

    second.a.OnNext(false);
    second.b.OnNext(false);
    EXPECT_TRUE(conditional.State());
}

TEST(ConditionalTest, SetupSeesFalseAndWhenBoolSetsOnce) {
    bool seenInSetup = true;
    bool source = true;
    Conditional conditional([&](Conditional& self) {
        seenInSetup = self.State();
        self.WhenBool([&] { return source; });
    });
    // WhenBool read the source during setup, while it was still true; this later change must not
    // reach the state.
    source = false;

    EXPECT_FALSE(seenInSetup);
    EXPECT_TRUE(conditional.State());
}

TEST(ConditionalTest, DisposeEndsTheFeedAndCompletesTheCondition) {
    Feed feed;
    Conditional conditional;
    conditional.WhenEverythingIsTrue(feed.Streams());
    bool completed = false;
    auto sub = conditional.AsObservable().Subscribe([](bool) {}, [&] { completed = true; });

    conditional.Dispose();

    EXPECT_TRUE(completed);
    EXPECT_FALSE(feed.a.HasObservers());
}

}  // namespace
