#include "platform/lang/DateTime.h"

#include <gtest/gtest.h>

#include "platform/lang/Exceptions.h"

namespace {

using lang::DateTime;

TEST(DateTimeTest, ParsesTheServerFormsAndRefusesTheRest) {
    struct Case {
        const char* Text;
        bool Ok;
        const char* Printed;
    };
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
        if (parsed && c.Ok) {
            EXPECT_EQ(parsed->ToString(), c.Printed) << c.Text;
        }
    }
    EXPECT_THROW(DateTime::Parse("garbage"), lang::FormatException);
}

TEST(DateTimeTest, CalendarArithmeticAndMinimum) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    const DateTime t(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(t.AddHours(1).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(t.AddDays(2).ToString(), "2024-03-01 23:30:00");
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixMilliseconds(), 0);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86'400'000).ToString(), "1970-01-02 00:00:00");
    EXPECT_EQ(DateTime(2026, 12, 27).DayOfWeek(), 0);  // a Sunday
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_THROW(DateTime().AddSeconds(-1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), lang::ArgumentOutOfRangeException);
}

}  // namespace
