/*
 * Checks that Japan time is the engine's UTC clock plus nine hours, whatever time zone the process
 * runs in. The fixture sets that clock directly, and the tests then read the time at once, after
 * frames have run, or under different TZ values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "game/data/time/DateTimeEx.h"
#include "tests/support/EngineHarness.h"

namespace Selvora::VxModule::Common {
namespace {

using lang::DateTime;

class DateTimeExTest : public qx::testing::EngineTest {
protected:
    void SetUtc(DateTime utc) {
        GetEngine().SetUtcNow(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(utc.ToUnixMilliseconds())));
    }
};

TEST_F(DateTimeExTest, IsUtcPlusNineHours) {
    const struct {
        DateTime utc;
        DateTime japan;
    } cases[] = {
        {DateTime(2024, 5, 1, 15), DateTime(2024, 5, 2, 0)},  // 15:00 UTC is midnight of the next day
        {DateTime(2024, 5, 1, 19, 59, 59), DateTime(2024, 5, 2, 4, 59, 59)},
        {DateTime(2024, 5, 1, 20), DateTime(2024, 5, 2, 5)},  // the game's day boundary
        {DateTime(2024, 12, 31, 23, 30), DateTime(2025, 1, 1, 8, 30)},
        {DateTime(2024, 2, 28, 16), DateTime(2024, 2, 29, 1)},
    };
    for (const auto& c : cases) {
        SetUtc(c.utc);
        EXPECT_EQ(DateTimeEx::JpNow(), c.japan) << c.utc.ToString();
    }
}

TEST_F(DateTimeExTest, FollowsTheEngineClockAsFramesRun) {
    SetUtc(DateTime(2024, 5, 1, 0));
    // Two simulated seconds pass, so midnight UTC plus nine hours must read 09:00:02 rather than
    // the 09:00:00 that was set.
    RunFor(2.0);
    EXPECT_EQ(DateTimeEx::JpNow(), DateTime(2024, 5, 1, 9, 0, 2));
}

TEST_F(DateTimeExTest, DoesNotDependOnTheDevicesTimeZone) {
    SetUtc(DateTime(2024, 5, 1, 15));
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned; the
    // pointer itself is later used only to tell whether TZ was set.
    const std::string previous = saved ? saved : "";
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Kolkata"}) {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ only once tzset runs. The check below is an EXPECT,
        // so a failure does not leave the test before the variable is restored.
        tzset();
        EXPECT_EQ(DateTimeEx::JpNow(), DateTime(2024, 5, 2, 0)) << zone;
    }
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        // An unset TZ and an empty one mean different things to the C library, so a variable that
        // was absent is removed again.
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace Selvora::VxModule::Common
