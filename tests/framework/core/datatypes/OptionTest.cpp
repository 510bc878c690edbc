/*
 * Checks both states of an optional value through Value, GetOrDefault, Map, Bind and Match, along
 * with the errors that misuse raises. Describe turns an option into text by way of Match, so that
 * its state and its value can be compared in one step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/core/datatypes/None.h"
#include "framework/core/datatypes/Option.h"
#include "framework/core/datatypes/Some.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {
namespace {

using Text = std::shared_ptr<std::string>;

std::string Describe(const Option<int>& option) {
    return option.Match<std::string>([] { return std::string("none"); },
                                     [](const int& v) { return "some " + std::to_string(v); });
}

TEST(Option, SomeAndNoneAnswerEachOperation) {
    const Option<int> some = Some<int>(4);
    const Option<int> none = None<int>();

    EXPECT_EQ(some.Value(), 4);
    EXPECT_EQ(some.GetOrDefault(9), 4);
    EXPECT_EQ(none.GetOrDefault(9), 9);
    EXPECT_EQ(Describe(some), "some 4");
    EXPECT_EQ(Describe(none), "none");
    // Map wraps the plain result of its function, so 4 becomes a some of 40. The function given to
    // Bind returns an option itself, which is how a some can turn into none below.
    EXPECT_EQ(Describe(some.Map([](int v) { return v * 10; })), "some 40");
    EXPECT_EQ(Describe(none.Map([](int v) { return v * 10; })), "none");
    EXPECT_EQ(Describe(Option<int>::Bind(some, [](int v) { return Option<int>::Return(v + 1); })), "some 5");
    EXPECT_EQ(Describe(some.Bind([](int) { return None<int>(); })), "none");

    std::string calls;
    // This form of Match returns nothing, so a missing action can be passed over. The form that
    // returns a value has no result to give without its function and raises instead, as the next
    // test shows.
    some.Match([&] { calls += "none;"; }, [&](const int& v) { calls += "some " + std::to_string(v) + ";"; });
    none.Match([&] { calls += "none;"; }, [&](const int&) { calls += "some;"; });
    some.Match([&] { calls += "none;"; }, nullptr);  // an absent action is skipped
    none.Match(nullptr, [&](const int&) { calls += "some;"; });
    EXPECT_EQ(calls, "some 4;none;");
}

TEST(Option, MisuseIsReportedWithItsMessage) {
    const Option<int> some = Option<int>::Return(1);
    const Option<int> none = Option<int>::Return();
    // FAIL is reached only when nothing was thrown, and it ends the test there.
    try {
        static_cast<void>(none.Value());
        FAIL();
    } catch (const lang::Exception& e) {
        EXPECT_STREQ(e.what(), "not existed value");
    }
    try {
        // The message names the function that was needed and absent: the some function here, the
        // none function in the next block.
        some.Match<int>([] { return 0; }, nullptr);
        FAIL();
    } catch (const lang::Exception& e) {
        EXPECT_STREQ(e.what(), "some is null");
    }
    try {
        none.Match<int>(nullptr, [](const int&) { return 0; });
        FAIL();
    } catch (const lang::Exception& e) {
        EXPECT_STREQ(e.what(), "none is null");
    }
    // The absent function of the other case is never needed.
    EXPECT_EQ(some.Match<int>(nullptr, [](const int& v) { return v; }), 1);
}

TEST(Option, ASomeMayHoldNothing) {
    // Being a some doesn't depend on the value held. A null pointer inside a some is returned as
    // it is, and the fallback is not used.
    const Option<Text> empty = Option<Text>::Return(nullptr);
    const Text fallback = std::make_shared<std::string>("def");
    EXPECT_EQ(empty.GetOrDefault(fallback), nullptr);

    // A null result from the mapping function still gives a some.
    const Option<Text> mapped = Some<int>(1).Map([](int) { return Text(); });
    EXPECT_EQ(mapped.Match<std::string>([] { return std::string("none"); },
                                        [](const Text&) { return std::string("some"); }),
              "some");

    bool called = false;
    const Option<int> none = None<int>();
    // Binding a none skips the function but still changes the type, from int to text, so the
    // default is read from an empty text option.
    const Option<std::string> bound = none.Bind([&](int) {
        called = true;
        return Option<std::string>::Return("x");
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(bound.GetOrDefault("none"), "none");
}

}  // namespace
}  // namespace Dravo::Utilities
