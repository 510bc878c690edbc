/*
 * Checks PrimitiveExtensions by exact results: grouped number text, percentages, digit counts,
 * compact timestamps and two ways to repeat a callback. The synchronous cases are plain tests
 * without a fixture. The TimesAsync cases use the engine fixture because they read its error log.
 * They record every index handed to the factory, so the order of calls can be compared with the
 * signals of the streams: the next call comes only after the previous stream has given a value and
 * completed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Extends {
namespace {

TEST(PrimitiveExtensions, NumbersGroupsInThrees) {
    EXPECT_EQ(PrimitiveExtensions::Numbers(0), "0");
    EXPECT_EQ(PrimitiveExtensions::Numbers(999), "999");
    EXPECT_EQ(PrimitiveExtensions::Numbers(1000), "1,000");
    EXPECT_EQ(PrimitiveExtensions::Numbers(1234567), "1,234,567");
    EXPECT_EQ(PrimitiveExtensions::Numbers(-1234), "-1,234");
    // Written as a subtraction because 2147483648 does not fit in an int, so negating that literal
    // would give a wider type. The magnitude has no positive int counterpart, so a plain negation
    // before formatting would overflow.
    EXPECT_EQ(PrimitiveExtensions::Numbers(-2147483647 - 1), "-2,147,483,648");
    EXPECT_EQ(PrimitiveExtensions::Numbers(std::int64_t{-9223372036854775807LL - 1}),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(PrimitiveExtensions::Numbers(std::int64_t{12345678901LL}), "12,345,678,901");
}

TEST(PrimitiveExtensions, NumbersOfAFloatRoundsHalvesAwayFromZero) {
    // Ties go outward (2.5 to 3, not to the even 2), and a negative input that rounds to zero
    // loses its sign. 0.49999997 and 8388609 catch the shortcut of adding 0.5 in single precision,
    // where the sums round to 1 and 8388610.
    const std::vector<std::pair<float, std::string>> cases = {
        {2.5F, "3"},
        {3.5F, "4"},
        {-2.5F, "-3"},
        {2.4999F, "2"},
        {0.4F, "0"},
        {-0.4F, "0"},
        {1234.5F, "1,235"},
        {1234567.5F, "1,234,568"},
        {123456792.0F, "123,456,792"},  // the single's own digits, not seven significant ones
        {16777215.0F, "16,777,215"},
        {0.49999997F, "0"},
        {-0.49999997F, "0"},
        {8388609.0F, "8,388,609"},
        {3.4028235e38F, "340,282,346,638,528,859,811,704,183,484,516,925,440"},
        {0.0F, "0"},
        {-0.0F, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PrimitiveExtensions::Numbers(value), text) << value;
}

TEST(PrimitiveExtensions, PercentUsesTheInvariantPattern) {
    // The value is scaled by 100 and then rounded as above: 0.125 gives 12.5 and so 13. The single
    // nearest to 0.255 lies just below it, so -26 needs the scaled value to be taken as 25.5.
    EXPECT_EQ(PrimitiveExtensions::Percent(0.5F), "50 %");
    EXPECT_EQ(PrimitiveExtensions::Percent(0.125F), "13 %");
    EXPECT_EQ(PrimitiveExtensions::Percent(1.0F), "100 %");
    EXPECT_EQ(PrimitiveExtensions::Percent(12.345F), "1,235 %");
    EXPECT_EQ(PrimitiveExtensions::Percent(-0.255F), "-26 %");
    EXPECT_EQ(PrimitiveExtensions::Percent(0.0F), "0 %");
}

TEST(PrimitiveExtensions, DigitCountsDecimalDigits) {
    // The pairs sit on both sides of powers of ten, such as 99 with 2 digits and 100 with 3. Zero
    // counts as one digit.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999999999, 9}, {1000000000, 10}, {2147483647, 10},
    };
    for (const auto& [value, digits] : cases) EXPECT_EQ(PrimitiveExtensions::Digit(value), digits) << value;
}

TEST(PrimitiveExtensions, TimesCountsFromOne) {
    std::vector<int> seen;
    PrimitiveExtensions::Times(3, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // Zero and negative counts make no call, so the list keeps the three entries from the first
    // run.
    PrimitiveExtensions::Times(0, [&](int i) { seen.push_back(i); });
    PrimitiveExtensions::Times(-1, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen.size(), 3U);
}

TEST(PrimitiveExtensions, TimeStampHasNoSeparators) {
    // Each part is padded with zeros, four places for the year and two for the rest, so the text
    // is fourteen characters long even for year 1.
    EXPECT_EQ(PrimitiveExtensions::TimeStamp(lang::DateTime(2024, 3, 7, 9, 5, 2)), "20240307090502");
    EXPECT_EQ(PrimitiveExtensions::TimeStamp(lang::DateTime(1999, 12, 31, 23, 59, 59)), "19991231235959");
    EXPECT_EQ(PrimitiveExtensions::TimeStamp(lang::DateTime::MinValue()), "00010101000000");
}

}  // namespace
}  // namespace Dravo::Utilities::Extends

namespace Dravo::Utilities::Extends {
namespace {

class TimesAsyncTest : public qx::testing::EngineTest {};

TEST_F(TimesAsyncTest, WaitsForEachStreamBeforeTheNextCall) {
    std::vector<int> calls;
    std::vector<rx::Subject<int>> streams(3);
    PrimitiveExtensions::TimesAsync(3, [&](int i) {
        calls.push_back(i);
        // Calls count from one and the vector from zero, so call 1 gets streams[0].
        return streams[static_cast<std::size_t>(i - 1)].AsObservable();
    });
    EXPECT_EQ(calls, std::vector<int>{1});
    streams[0].OnNext(10);
    EXPECT_EQ(calls, std::vector<int>{1});  // a value is not the end
    streams[0].OnCompleted();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    streams[1].OnNext(20);
    streams[1].OnCompleted();
    streams[2].OnNext(30);
    streams[2].OnCompleted();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(TimesAsyncTest, StreamsDoneOnSubscribeRunStraightThrough) {
    std::vector<int> calls;
    PrimitiveExtensions::TimesAsync(4, [&](int i) {
        calls.push_back(i);
        return rx::Return(i);
    });
    // Each stream completes while it is being subscribed to, so all four calls are made before
    // TimesAsync returns and no frame has to run.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
    PrimitiveExtensions::TimesAsync(0, [&](int i) {
        calls.push_back(i);
        return rx::Return(i);
    });
    EXPECT_EQ(calls.size(), 4U);
}

TEST_F(TimesAsyncTest, AFailureEndsTheRepetitionAndIsLogged) {
    struct Case {
        std::string name;
        std::function<rx::Observable<int>(int)> second;
    };
    const std::vector<Case> cases = {
        {"error",
         [](int) { return rx::Throw<int>(std::make_exception_ptr(lang::TimeoutException("slow"))); }},
        {"no value", [](int) { return rx::Empty<int>(); }},
        {"factory throws", [](int) -> rx::Observable<int> { throw lang::FormatException("bad"); }},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the single error counted below belongs to that case alone.
        ClearLog();
        std::vector<int> calls;
        PrimitiveExtensions::TimesAsync(3, [&](int i) {
            calls.push_back(i);
            // Call 1 succeeds, so the failure meets a run already under way. A 3 in the list would
            // mean that the run went on past it. A stream that completes without a value counts as
            // a failure too.
            return i == 2 ? c.second(i) : rx::Return(i);
        });
        EXPECT_EQ(calls, (std::vector<int>{1, 2})) << c.name;
        EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 1U) << c.name;
    }
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
