/*
 * Turns numbers, durations and dates into display text. Most functions format directly or through
 * two local helpers, some forward to the framework's primitive extensions, and Times takes its
 * wording from the language table.
 */
#include "game/kit/text/TextFormatExtends.h"

#include <cmath>
#include <cstdio>

#include "framework/core/extends/PrimitiveExtensions.h"
#include "game/kit/text/TextLabelExtends.h"

namespace Selvora::Scripts::Settings {

using Dravo::Utilities::Extends::PrimitiveExtensions;
using lang::DateTime;
using lang::TimeSpan;

namespace {

// "{0:00}:{1:00}": at least two digits each, a minus sign before a negative one.
std::string TwoPart(std::int64_t first, std::int64_t second) {
    // The sign is written apart from the digits so that it does not use up the padding width: -65
    // seconds as minutes and seconds gives "-01:-05".
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%02lld:%s%02lld", first < 0 ? "-" : "",
                  static_cast<long long>(first < 0 ? -first : first), second < 0 ? "-" : "",
                  static_cast<long long>(second < 0 ? -second : second));
    return buffer;
}

// "0.0" of a single: one decimal, halves away from zero on the exact value (a float times 10 is
// exact in a double).
std::string OneDecimal(float value) {
    // Rounding happens before printing because snprintf rounds by the exact binary value, usually
    // with ties to even: 0.25 becomes 2.5, then 3, and prints "0.3" instead of "0.2".
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}

}  // namespace

std::string TextFormatExtends::Numbers(float value) { return PrimitiveExtensions::Numbers(value); }

std::string TextFormatExtends::Percent(float value) { return PrimitiveExtensions::Percent(value); }

std::string TextFormatExtends::ToHoursOnMinutesSeconds(TimeSpan span) {
    // The first part is the total of whole minutes, so hours are carried into it: 1:30:05 gives
    // "90:05".
    return TwoPart(span.Ticks() / TimeSpan::TicksPerMinute, span.Seconds());
}

// Minutes here is the component within the hour, so whole hours are dropped: 1:30:05 gives
// "30:05".
std::string TextFormatExtends::ToMinutesSeconds(TimeSpan span) { return TwoPart(span.Minutes(), span.Seconds()); }

std::string TextFormatExtends::ToHoursMinutes(const DateTime& time) {
    // From the zero date, so the days of a long duration stay in its hours.
    const std::int64_t hours = (time - DateTime::MinValue()).Ticks() / TimeSpan::TicksPerHour;
    const int minutes = time.Minute();
    if (hours == 0) return std::to_string(minutes) + "分";
    if (minutes == 0) return std::to_string(hours) + "時間";
    // Reached only when both parts are nonzero. 1 hour 30 minutes gives "1.5時間", while 1 hour 59
    // minutes rounds up to "2.0時間".
    return OneDecimal(static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f) + "時間";
}

std::string TextFormatExtends::ToFullDateTime(const DateTime& time) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return buffer;
}

std::string TextFormatExtends::TimeStamp(const DateTime& time) { return PrimitiveExtensions::TimeStamp(time); }

DateTime TextFormatExtends::ToDate(std::string_view text) {
    // Text that cannot be parsed gives the minimum date instead of an exception.
    return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

std::string TextFormatExtends::Times(std::int32_t minutes) {
    // Zero and negative durations give an empty text. Otherwise zero parts are left out: 90 yields
    // both an hour and a minute part, 60 only the hour part.
    if (minutes <= 0) return {};
    const std::int32_t hours = minutes / 60;
    const std::int32_t rest = minutes % 60;
    std::string text;
    if (hours > 0) text += TextLabelExtends::ReturnTextKeyFormat("HoursText", std::to_string(hours));
    if (rest > 0) text += TextLabelExtends::ReturnTextKeyFormat("MinText", std::to_string(rest));
    return text;
}

}  // namespace Selvora::Scripts::Settings
