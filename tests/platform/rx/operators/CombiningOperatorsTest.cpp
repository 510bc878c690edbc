/*
 * Operators that join several streams are checked here, mostly through a table in which two
 * subjects, `a` and `b`, are fed by a script and the output is compared as text. The same table is
 * run twice: once to compare results and see that an ended stream releases its sources, and once
 * to see that disposal does. Further tests use cold sources that finish inside Subscribe, where
 * one source may be over before the next is subscribed. The last ones look at switching between
 * inner streams and at a race of three.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/Amb.h"
#include "platform/rx/operators/CombineLatest.h"
#include "platform/rx/operators/Concat.h"
#include "platform/rx/operators/ContinueWith.h"
#include "platform/rx/operators/Merge.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Switch.h"
#include "platform/rx/operators/WhenAll.h"
#include "platform/rx/operators/Zip.h"
#include "platform/rx/operators/ZipLatest.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Cold;
using testing::Play;
using testing::Record;
using testing::Recorder;

// Two hot sources `a` and `b` driven by one script of steps "a:1", "b:|", "a:#e"...
struct Step {
    // Either 'a' or 'b'; the runner treats anything other than 'a' as b.
    char source;
    // May hold several items in the Play format, delivered back to back before the next step.
    const char* items;
};

struct PairCase {
    const char* name;
    // Subscribes the operator under test to both subjects and returns the handle that the caller
    // must keep.
    std::function<Disposable(const Observable<int>&, const Observable<int>&, const Recorder<std::string>&)>
        run;
    std::vector<Step> steps;
    const char* expected;
};

// Wraps an operator expression into the common signature of the table. Results may be ints,
// strings, units or vectors, so Select turns each into text and one recorder type fits every row.
template <class F>
std::function<Disposable(const Observable<int>&, const Observable<int>&, const Recorder<std::string>&)> Pair(
    F f) {
    return [f](const Observable<int>& a, const Observable<int>& b, const Recorder<std::string>& seen) {
        return f(a, b)
            .Select([](const auto& v) {
                std::ostringstream out;
                testing::WriteValue(out, v);
                return out.str();
            })
            .Subscribe(seen.AsObserver());
    };
}

// Joins the digits rather than adding them, so the output shows which values were paired: 1 and 5
// give "15".
std::string Cat(int a, int b) { return std::to_string(a) + std::to_string(b); }

const PairCase kPairCases[] = {
    {"Merge",
     Pair([](auto a, auto b) { return a.Merge(b); }),
     {{'a', "1"}, {'b', "2"}, {'a', "3,|"}, {'b', "4,|"}},
     "1,2,3,4,|"},
    {"Merge error",
     Pair([](auto a, auto b) { return a.Merge(b); }),
     {{'a', "1"}, {'b', "#e"}, {'a', "3"}},
     "1,#e"},
    {"Merge list",
     Pair([](auto a, auto b) {
         // The list form ends after its last source does, so a's value still arrives after b has
         // completed.
         return Merge<int>({a, b});
     }),
     {{'b', "2,|"}, {'a', "1,|"}},
     "2,1,|"},
    {"Concat",
     Pair([](auto a, auto b) { return a.Concat(b); }),
     {{'b', "0"}, {'a', "1,|"}, {'b', "2,|"}},
     "1,2,|"},
    {"Concat error", Pair([](auto a, auto b) { return a.Concat(b); }), {{'a', "#e"}, {'b', "2"}}, "#e"},
    {"Amb a", Pair([](auto a, auto b) { return a.Amb(b); }), {{'a', "1"}, {'b', "2"}, {'a', "3,|"}}, "1,3,|"},
    {"Amb completion wins",
     Pair([](auto a, auto b) {
         // Completing counts as speaking first, so b wins with an empty stream and a's later 1 is
         // ignored.
         return Amb<int>({a, b});
     }),
     {{'b', "|"}, {'a', "1"}},
     "|"},
    {"Zip",
     Pair([](auto a, auto b) { return a.Zip(b, Cat); }),
     {{'a', "1,2"}, {'b', "5"}, {'a', "3"}, {'b', "6,7"}},
     "15,26,37"},
    {"Zip ends when a done side is drained",
     Pair([](auto a, auto b) { return a.Zip(b, Cat); }),
     {{'a', "1,|"}, {'b', "5"}},
     "15,|"},
    {"Zip list",
     Pair([](auto a, auto b) {
         // a's two values wait in order although a has completed. b's 5 takes the 1 and its 6
         // takes the 2; with a done and nothing left waiting, the stream ends although b is still
         // open.
         return Zip<int>({a, b});
     }),
     {{'a', "1,2,|"}, {'b', "5,6"}},
     "[1 5],[2 6],|"},
    {"ZipLatest",
     Pair([](auto a, auto b) { return a.ZipLatest(b, Cat); }),
     {{'a', "1,2"}, {'b', "5,6"}, {'a', "3"}, {'b', "|"}},
     "25,36,|"},
    {"ZipLatest list",
     Pair([](auto a, auto b) {
         // Only the newest unpaired value is kept: 2 replaces 1, then 5 pairs with it. Both are
         // used up by that, so b's completion leaves nothing to wait for and ends the stream.
         return ZipLatest<int>({a, b});
     }),
     {{'a', "1,2"}, {'b', "5,|"}},
     "[2 5],|"},
    {"CombineLatest",
     Pair([](auto a, auto b) { return a.CombineLatest(b, Cat); }),
     {{'a', "1"}, {'b', "5"}, {'a', "2"}, {'b', "6"}, {'a', "|"}, {'b', "7,|"}},
     "15,25,26,27,|"},
    {"CombineLatest empty side",
     Pair([](auto a, auto b) { return a.CombineLatest(b, Cat); }),
     {{'a', "1"}, {'b', "|"}},
     "|"},
    {"CombineLatest list",
     Pair([](auto a, auto b) {
         // Values are kept after use, so a's 2 combines again with b's 5. a's completion alone
         // does not end the stream; b's does.
         return CombineLatest<int>({a, b});
     }),
     {{'a', "1"}, {'b', "5"}, {'a', "2,|"}, {'b', "|"}},
     "[1 5],[2 5],|"},
    {"WhenAll",
     Pair([](auto a, auto b) {
         // The values themselves are not passed on; a single unit is sent once both sources have
         // completed.
         return WhenAll<int>({a, b});
     }),
     {{'a', "1,|"}, {'b', "2"}, {'b', "|"}},
     "u,|"},
    {"WhenAll error",
     Pair([](auto a, auto b) {
         // One completed source does not shield the result from an error in the other.
         return WhenAll<int>({a, b});
     }),
     {{'a', "|"}, {'b', "#e"}},
     "#e"},
    {"SelectMany",
     Pair([](auto a, auto b) {
         // Each value of a opens another subscription to b. While 1 is the sole one, b's 2 gives
         // 12; after 3 arrives, b's 4 reaches both and gives 14 and 34. The stream ends when b
         // does, not when a does.
         return a.SelectMany([b](int x) { return b.Select([x](int y) { return x * 10 + y; }); });
     }),
     {{'a', "1"}, {'b', "2"}, {'a', "3,|"}, {'b', "4"}, {'b', "|"}},
     "12,14,34,|"},
    {"ContinueWith",
     Pair([](auto a, auto b) {
         // b is subscribed after a completes, so its 10 is missed. The selector gets a's last
         // value, 2, and b's 20 then gives 22.
         return a.ContinueWith([b](int last) { return b.Select([last](int y) { return last + y; }); });
     }),
     {{'a', "1,2"}, {'b', "10"}, {'a', "|"}, {'b', "20,|"}},
     "22,|"},
    {"ContinueWith empty",
     Pair([](auto a, auto b) { return a.ContinueWith(b); }),
     {{'a', "|"}, {'b', "1"}},
     "|"},
};

TEST(CombiningOperatorsTest, HotSourcesInterleaveAsDocumented) {
    for (const auto& c : kPairCases) {
        Subject<int> a, b;
        Recorder<std::string> seen;
        // The handle lives until the end of the iteration, so a row that leaves its stream open is
        // not cut off while its steps play.
        auto s = c.run(a, b, seen);
        for (const auto& step : c.steps) Play(step.source == 'a' ? a : b, step.items);
        EXPECT_EQ(seen.Text(), c.expected) << c.name;
        // Some rows, such as the first Zip, leave the stream open on purpose; the release check
        // applies only to those that ended.
        if (seen.Ended()) {
            EXPECT_FALSE(a.HasObservers()) << c.name;
            EXPECT_FALSE(b.HasObservers()) << c.name;
        }
    }
}

TEST(CombiningOperatorsTest, DisposingLetsEverySourceGo) {
    for (const auto& c : kPairCases) {
        Subject<int> a, b;
        Recorder<std::string> seen;
        auto s = c.run(a, b, seen);
        // One value from each side first, so that operators which subscribe to b on demand, such
        // as SelectMany, hold an inner subscription when disposed.
        a.OnNext(1);
        b.OnNext(2);
        s.Dispose();
        EXPECT_FALSE(a.HasObservers()) << c.name;
        EXPECT_FALSE(b.HasObservers()) << c.name;
    }
}

TEST(CombiningOperatorsTest, SynchronousSourcesCombineInsideSubscribe) {
    struct Case {
        const char* name;
        Observable<int> source;
        const char* expected;
    };
    // The first source usually finishes before the second is subscribed. In the Zip row 1 and 2
    // wait, meet 3 and 4 to give 4 and 6, and the stream completes without using the 5. In the
    // Switch row each inner stream is over before the next arrives, so none is cut short.
    const Case cases[] = {
        {"Concat", Cold("1,|").Concat(Cold("2,|"), Cold("3,|")), "1,2,3,|"},
        {"Concat empty list", Concat<int>({}), "|"},
        {"Merge", Cold("1,|").Merge(Cold("2,|")), "1,2,|"},
        {"Merge empty list", Merge<int>({}), "|"},
        {"Amb", Cold("1,|").Amb(Cold("2,|")), "1,|"},
        {"Zip", Cold("1,2,|").Zip(Cold("3,4,5,|"), [](int x, int y) { return x + y; }), "4,6,|"},
        {"SelectMany", Cold("1,2,|").SelectMany([](int x) {
             return Cold(std::to_string(x) + "," + std::to_string(x) + ",|");
         }),
         "1,1,2,2,|"},
        {"SelectMany throwing",
         Cold("1,|").SelectMany([](int) -> Observable<int> { throw lang::FormatException("s"); }), "#s"},
        {"ContinueWith", Cold("1,2,|").ContinueWith([](int x) { return Return(x * 100); }), "200,|"},
        {"Switch", Cold("1,2,|").Select([](int x) { return Cold(std::to_string(x) + ",|"); }).Switch(),
         "1,2,|"},
    };
    for (const auto& c : cases) EXPECT_EQ(Record(c.source), c.expected) << c.name;
    std::string unit;
    // Checked apart from the table because it yields units, not ints: with no sources to wait for,
    // it signals at once.
    WhenAll<int>({}).Subscribe([&](Unit) { unit += "u"; }, [&] { unit += "|"; }).Detach();
    EXPECT_EQ(unit, "u|");
}

TEST(CombiningOperatorsTest, ALongChainOfSynchronousConcatDoesNotRecurse) {
    // If each completion subscribed to the next source from within the previous one's call, the
    // stack would grow with the list; 20000 sources make that show.
    std::vector<Observable<int>> sources(20000, Cold("1,|"));
    int count = 0;
    bool completed = false;
    Concat(sources).Subscribe([&](int) { ++count; }, [&] { completed = true; }).Detach();
    EXPECT_EQ(count, 20000);
    EXPECT_TRUE(completed);
}

TEST(CombiningOperatorsTest, SwitchFollowsTheNewestInnerStream) {
    Subject<Observable<int>> outer;
    Subject<int> first, second;
    Recorder<int> seen;
    auto s = outer.AsObservable().Switch().Subscribe(seen.AsObserver());
    outer.OnNext(first);
    first.OnNext(1);
    outer.OnNext(second);
    // A new inner stream releases the previous one at once, so the 2 sent below goes nowhere.
    EXPECT_FALSE(first.HasObservers());
    first.OnNext(2);
    second.OnNext(3);
    // The outer stream's end is held back while an inner stream is still running.
    outer.OnCompleted();
    EXPECT_EQ(seen.Text(), "1,3");
    second.OnCompleted();
    EXPECT_EQ(seen.Text(), "1,3,|");
}

TEST(CombiningOperatorsTest, AmbDisposesTheLosersWhenTheWinnerSpeaks) {
    Subject<int> a, b, c;
    Recorder<int> seen;
    auto s = Amb<int>({a, b, c}).Subscribe(seen.AsObserver());
    // Until this value all three sources are subscribed; it decides the race and the other two are
    // let go.
    b.OnNext(5);
    EXPECT_FALSE(a.HasObservers());
    EXPECT_TRUE(b.HasObservers());
    EXPECT_FALSE(c.HasObservers());
    EXPECT_EQ(seen.Text(), "5");
}

}  // namespace
}  // namespace rx
