#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"

namespace Selvora::Scripts::Settings {

// The game's number, time and date texts, all under the invariant culture (',' groups, '.' decimals,
// "/" and ":" as written).
struct TextFormatExtends {
    TextFormatExtends() = delete;

    // "#,0": 1234567 gives "1,234,567"; fractions round to the nearest whole number.
    static std::string Numbers(float value);
    // "P0": 0.25 gives "25 %".
    static std::string Percent(float value);

    // "{0:00}:{1:00}" of the whole span's minutes and its seconds: 2 h 5 min 7 s gives "125:07", and a
    // day counts 1440 minutes (1 day 0 h 3 min 4 s gives "1443:04"), so a long countdown reads true.
    static std::string ToHoursOnMinutesSeconds(lang::TimeSpan span);
    // "{0:00}:{1:00}" of the minute and second parts; hours and days are dropped (callers show spans
    // under an hour).
    static std::string ToMinutesSeconds(lang::TimeSpan span);
    // A duration in Japanese units, from the hours and minutes the time lies past the zero date
    // (callers pass the zero date plus a number of minutes): no whole hour gives "{0}分" of the
    // minutes, no minutes "{0}時間" of the hours, otherwise "{0:0.0}時間" of hours + minutes / 60 in
    // single precision (1 h 20 min gives "1.3時間"). The hours count the days too: 25 h gives "25時間".
    static std::string ToHoursMinutes(const lang::DateTime& time);

    // "yyyy/MM/dd HH:mm:ss".
    static std::string ToFullDateTime(const lang::DateTime& time);
    // "yyyyMMddHHmmss".
    static std::string TimeStamp(const lang::DateTime& time);
    // The time in the server's one time format (lang::DateTime::TryParse); the minimum date-time
    // when the text is not one.
    static lang::DateTime ToDate(std::string_view text);

    // That many minutes in two localised parts joined as they are: "HoursText" filled with the whole
    // hours (days included) when there are any, then "MinText" filled with the minutes when above 0.
    // 0 or fewer minutes give the empty text.
    static std::string Times(std::int32_t minutes);
};

}  // namespace Selvora::Scripts::Settings
