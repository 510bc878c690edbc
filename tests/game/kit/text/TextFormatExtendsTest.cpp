/*
 * Checks how durations, numbers and dates become text, and how text becomes a date again. Most
 * cases call the formatter directly with a table of inputs and expected texts. Only Times needs
 * the engine fixture and a loaded language table, because it takes its hour and minute wording
 * from there.
 */
#include "game/kit/text/TextFormatExtends.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log/LogEntry.h"
#include "platform/scenario/LanguageManager.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::Scripts::Settings {
namespace {

using lang::DateTime;
using lang::TimeSpan;

// Adds up the parts in ticks without limiting them, so 99 minutes is a valid input and becomes 1
// hour 39 minutes.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                    minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond);
}

TEST(TextFormatExtendsTest, CountdownsAndDurations) {
    struct Case {
        TimeSpan Span;
        // Days and hours are folded into the minutes: 2 h 5 min 7 s gives 2 * 60 + 5 = 125, so
        // "125:07".
        const char* OnMinutesSeconds;
        // Only the minutes within the hour are kept, so the same span reads "05:07" and its hours
        // are lost.
        const char* MinutesSeconds;
    };
    const Case cases[] = {
        {Span(0, 2, 5, 7), "125:07", "05:07"},
        {Span(0, 0, 99, 0), "99:00", "39:00"},
        {Span(0, 0, 100, 0), "100:00", "40:00"},
        {Span(0, 1, 2, 3), "62:03", "02:03"},
        {Span(0, 0, 0, 0), "00:00", "00:00"},
        {Span(0, 23, 59, 59), "1439:59", "59:59"},
        // A whole day keeps its 1440 minutes: a countdown of a day and more reads true.
        {Span(1, 0, 3, 4), "1443:04", "03:04"},
        {Span(2, 1, 0, 0), "2940:00", "00:00"},
        // Fractions of a second are cut, not rounded.
        {Span(0, 0, 0, 59) + TimeSpan(TimeSpan::TicksPerSecond - 1), "00:59", "00:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatExtends::ToHoursOnMinutesSeconds(c.Span), c.OnMinutesSeconds) << c.OnMinutesSeconds;
        EXPECT_EQ(TextFormatExtends::ToMinutesSeconds(c.Span), c.MinutesSeconds) << c.OnMinutesSeconds;
    }
}

TEST(TextFormatExtendsTest, HoursAndMinutesOfTheZeroDatePlusMinutes) {
    struct Case {
        int Minutes;
        const char* Text;
    };
    // Below 60 minutes the text is in minutes, a whole number of hours has no decimal, and
    // anything else gets one decimal. The choice depends on the minutes left over, not on the
    // rounded result: 61 minutes is 1.017 hours and reads "1.0", while 120 reads "2".
    const Case cases[] = {
        {0, "0分"},          {45, "45分"},       {59, "59分"},        {120, "2時間"},
        {65, "1.1時間"},     {90, "1.5時間"},    {80, "1.3時間"},     {75, "1.3時間"},  // 1.25 rounds up
        {105, "1.8時間"},    {61, "1.0時間"},    {23 * 60 + 59, "24.0時間"},
        // The days of the span stay in its hours.
        {24 * 60, "24時間"}, {25 * 60, "25時間"}, {24 * 60 + 30, "24.5時間"}, {48 * 60 + 6, "48.1時間"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatExtends::ToHoursMinutes(DateTime::MinValue().AddMinutes(c.Minutes)), c.Text) << c.Minutes;
    }
}

TEST(TextFormatExtendsTest, NumbersDatesAndStamps) {
    EXPECT_EQ(TextFormatExtends::Numbers(1234567.0f), "1,234,567");
    EXPECT_EQ(TextFormatExtends::Numbers(0.0f), "0");
    EXPECT_EQ(TextFormatExtends::Numbers(-1234.0f), "-1,234");
    // Halves go away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(TextFormatExtends::Numbers(2.5f), "3");
    EXPECT_EQ(TextFormatExtends::Numbers(-2.5f), "-3");
    EXPECT_EQ(TextFormatExtends::Numbers(999.4f), "999");
    EXPECT_EQ(TextFormatExtends::Percent(0.25f), "25 %");
    EXPECT_EQ(TextFormatExtends::Percent(1.0f), "100 %");

    // Every part has a different value and all but the year are single digits, so swapped fields
    // or a missing leading zero would show.
    const DateTime time(2026, 3, 4, 5, 6, 7);
    EXPECT_EQ(TextFormatExtends::ToFullDateTime(time), "2026/03/04 05:06:07");
    EXPECT_EQ(TextFormatExtends::TimeStamp(time), "20260304050607");
    EXPECT_EQ(TextFormatExtends::ToFullDateTime(DateTime::MinValue()), "0001/01/01 00:00:00");

    EXPECT_EQ(TextFormatExtends::ToDate("2026-03-04 05:06:07"), time);
    EXPECT_EQ(TextFormatExtends::ToDate("2026/03/04 05:06:07"), time);
    // Text that can't be read gives MinValue instead of an exception. 30 February counts as
    // unreadable and is not carried over into March.
    EXPECT_EQ(TextFormatExtends::ToDate(""), DateTime::MinValue());
    EXPECT_EQ(TextFormatExtends::ToDate("not a date"), DateTime::MinValue());
    EXPECT_EQ(TextFormatExtends::ToDate("2026-02-30 00:00:00"), DateTime::MinValue());
}

class TextFormatTimesTest : public qx::testing::EngineTest {};

TEST_F(TextFormatTimesTest, TimesJoinsTheLocalisedHoursAndMinutes) {
    ASSERT_TRUE(scenario::LanguageManager::Current().LoadTable(
        R"({"Languages":["Japanese"],"Texts":{"HoursText":{"Japanese":"{0}時間"},"MinText":{"Japanese":"{0}分"}}})"));
    struct Case {
        int Minutes;
        const char* Text;
    };
    // A part that is zero is left out: 60 has no minutes and 45 no hours. Hours don't roll over
    // into days, so 1500 gives 25 hours, and zero or negative minutes give an empty text.
    const Case cases[] = {
        {90, "1時間30分"}, {60, "1時間"}, {1500, "25時間"}, {45, "45分"}, {1, "1分"}, {0, ""}, {-30, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormatExtends::Times(c.Minutes), c.Text) << c.Minutes;
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Settings
