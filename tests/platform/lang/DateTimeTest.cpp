/*
 * Tests reading, printing and calendar arithmetic of date-times. Parsing is checked from three
 * sides: a table of accepted and refused forms, the same texts sent through the fixed-place and
 * the general reading, and a sweep over every year from 1 to 9999. Expected times in the last two
 * come mostly from the constructor with separate fields, so the parser is measured against another
 * route to the same value.
 */
#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/lang/Exceptions.h"

namespace {

using lang::DateTime;

TEST(DateTimeTest, ParsesTheServerFormsAndRefusesTheRest) {
    struct Case {
        const char* Text;
        bool Ok;
        const char* Printed;
    };
    // Short fields and a missing time are filled out, as in "2026-1-2 3:04", which prints as
    // 2026-01-02 03:04:00. The fraction .250 is accepted but not printed. Mixed separators and a
    // zone offset are refused.
    const Case cases[] = {
        {"2026-12-27 05:00:00", true, "2026-12-27 05:00:00"},
        {"2026/12/27 05:00:00", true, "2026-12-27 05:00:00"},
        {"2026-12-27T23:59:59", true, "2026-12-27 23:59:59"},
        {"2026-1-2 3:04", true, "2026-01-02 03:04:00"},
        {"2024-02-29", true, "2024-02-29 00:00:00"},
        {"2026-12-27 05:00:00.250", true, "2026-12-27 05:00:00"},
        {"2023-02-29 00:00:00", false, ""},
        {"2026-12-27 24:00:00", false, ""},
        {"2026-12/27", false, ""},
        {"27/12/2026", false, ""},
        {"", false, ""},
        {"2026-12-27 05:00:00 +09:00", false, ""},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::TryParse(c.Text);
        EXPECT_EQ(parsed.has_value(), c.Ok) << c.Text;
        // A text that was parsed against expectation has already failed above and has no printed
        // form to compare with.
        if (parsed && c.Ok) {
            EXPECT_EQ(parsed->ToString(), c.Printed) << c.Text;
        }
    }
    EXPECT_THROW(DateTime::Parse("garbage"), lang::FormatException);
}

// The 19-character form is read at fixed places; a leading blank sends the same text through the
// general reading. Both must give the same time or the same refusal, and the time the calendar gives.
TEST(DateTimeTest, FixedFormReadsAsTheGeneralReading) {
    struct Case {
        const char* Text;
        std::optional<DateTime> Expected;
    };
    // '/' comes just before '0' and ':' just after '9' in ASCII, so they catch a range check that
    // is off by one. \xb0 and \xb9 are '0' and '9' with the top bit set, and would pass a check
    // that ignores that bit. The last two valid rows but one have 18 characters and the last has
    // 20, so these must be readable without the fixed form.
    const Case cases[] = {
        {"2024-01-01 08:30:00", DateTime(2024, 1, 1, 8, 30, 0)},
        {"2024/02/29T23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
        {"2000-02-29 00:00:00", DateTime(2000, 2, 29)},
        {"0001-01-01 00:00:00", DateTime::MinValue()},
        {"9999-12-31 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
        {"2023-12-31 00:00:00", DateTime(2023, 12, 31)},
        {"2024-03-01 00:00:00", DateTime(2024, 3, 1)},
        {"2023-03-01 00:00:00", DateTime(2023, 3, 1)},
        {"1900-02-29 00:00:00", std::nullopt},
        {"2023-02-29 00:00:00", std::nullopt},
        {"2024-04-31 00:00:00", std::nullopt},
        {"0000-01-01 00:00:00", std::nullopt},
        {"2024-00-10 00:00:00", std::nullopt},
        {"2024-13-10 00:00:00", std::nullopt},
        {"2024-01-00 00:00:00", std::nullopt},
        {"2024-01-01 24:00:00", std::nullopt},
        {"2024-01-01 23:60:00", std::nullopt},
        {"2024-01-01 23:59:60", std::nullopt},
        {"2024-01/01 00:00:00", std::nullopt},
        {"2024-01-01_00:00:00", std::nullopt},
        {"2024-01-01 00-00:00", std::nullopt},
        {"2024-0a-01 00:00:00", std::nullopt},
        {"2024-01-01 00:00:0x", std::nullopt},
        // A byte next to the digits in each eight-byte group the fixed places are checked in.
        {"2/24-01-01 00:00:00", std::nullopt},
        {"2024-01-0: 00:00:00", std::nullopt},
        {"2024-01-01 00:0?:00", std::nullopt},
        {"2024-01-01 1\xb0:00:00", std::nullopt},
        {"2024-01-01 00:00:5\xb9", std::nullopt},
        {"-024-01-01 00:00:00", std::nullopt},
        {"2024-01-01 00:00:00x", std::nullopt},
        {"2024-01-01 00:00:0", DateTime(2024, 1, 1)},
        {"2024-1-01 00:00:00", DateTime(2024, 1, 1)},
        {"2024-01-01 00:00:00 ", DateTime(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        const std::string text = c.Text;
        EXPECT_EQ(DateTime::TryParse(text), c.Expected) << text;
        // The added blank makes a 19-character text 20 long, which takes it out of the fixed form
        // without changing its meaning.
        EXPECT_EQ(DateTime::TryParse(" " + text), c.Expected) << "general: " << text;
    }
}

// The fixed form's own count of days, against the calendar's, over every year: the year's first
// day, the end of February, the first of March and the last day, at the day's last second.
TEST(DateTimeTest, FixedFormCountsTheDaysOfEveryYear) {
    for (int year = 1; year <= 9999; ++year) {
        // The Gregorian rule is worked out here and not asked of DateTime: 1900 divides by 100 but
        // not by 400 and is no leap year, while 2000 is one.
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        // The days around the end of February are where a wrong leap rule first shifts the count.
        // In a common year the second and third entries are the same day.
        const int days[][2] = {{1, 1}, {2, 28}, {2, leap ? 29 : 28}, {3, 1}, {12, 31}};
        for (const auto& [month, day] : days) {
            // Nineteen characters and the closing zero fill the array exactly; the four-digit
            // padding keeps year 1 in the fixed form as "0001".
            char text[20];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d 23:59:59", year, month, day);
            // ASSERT ends the test at the first wrong day, as one bad rule could otherwise report
            // thousands of years.
            ASSERT_EQ(DateTime::TryParse(text), DateTime(year, month, day, 23, 59, 59)) << text;
        }
        char refused[20];
        // The first day that February lacks, 30 in a leap year and 29 otherwise, must be refused
        // and not carried over into March.
        std::snprintf(refused, sizeof refused, "%04d-02-%02d 00:00:00", year, leap ? 30 : 29);
        ASSERT_EQ(DateTime::TryParse(refused), std::nullopt) << refused;
    }
}

TEST(DateTimeTest, CalendarArithmeticAndMinimum) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    const DateTime t(2024, 2, 28, 23, 30, 0);
    // 2024 is a leap year, so half an hour before the end of 28 February plus one hour falls on
    // the 29th, not on 1 March.
    EXPECT_EQ(t.AddHours(1).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(t.AddDays(2).ToString(), "2024-03-01 23:30:00");
    // The span runs over 29 February, hence two days and not one.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixMilliseconds(), 0);
    // 86,400,000 milliseconds are one day of 24 hours.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86'400'000).ToString(), "1970-01-02 00:00:00");
    EXPECT_EQ(DateTime(2026, 12, 27).DayOfWeek(), 0);  // a Sunday
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 28);
    // The default value is already the minimum, so going back one second must throw and not wrap
    // round.
    EXPECT_THROW(DateTime().AddSeconds(-1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), lang::ArgumentOutOfRangeException);
}

}  // namespace
