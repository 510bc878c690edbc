#include "platform/lang/DateTime.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/lang/Exceptions.h"

namespace lang {

namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

// Divisible by 400 is divisible by 100 and by 16: one remainder instead of three.
bool IsLeap(int y) { return (y & 3) == 0 && (y % 100 != 0 || (y & 15) == 0); }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int64_t DaysBeforeYear(int y) {
    const std::int64_t p = y - 1;
    return p * 365 + p / 4 - p / 100 + p / 400;
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second, int ms) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (ms < 0 || ms > 999) return std::nullopt;
    static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[month - 1] + (month > 2 && IsLeap(year) ? 1 : 0);
    days += day - 1;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

// TicksOf for the fixed form, whose fields are digits (never negative, the year at most 9999) and
// whose seconds are whole; -1 where TicksOf has no time. Most of a record's time texts come here.
// Unsigned 32-bit fields: the divisions by constants become short multiplies, with no sign to fix.
std::int64_t FixedTicks(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                        unsigned second) {
    // month - 1 wraps for 0, so one compare refuses both 0 and 13 and above; the same for days.
    if (year == 0 || month - 1 > 11 || hour > 23 || minute > 59 || second > 59) return -1;
    static constexpr unsigned char kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr unsigned short kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year & 3) == 0 && (year % 100 != 0 || (year & 15) == 0);
    const unsigned february = month == 2 && leap ? 1 : 0;
    if (day - 1 >= kDays[month - 1] + february) return -1;
    const unsigned before = year - 1;
    const unsigned days = before * 365 + before / 4 - before / 100 + before / 400 + kDaysBeforeMonth[month - 1] +
                          (month > 2 && leap ? 1 : 0) + day - 1;
    const unsigned seconds = (hour * 60 + minute) * 60 + second;
    return (static_cast<std::int64_t>(days) * 86400 + seconds) * TimeSpan::TicksPerSecond;
}

struct Ymd {
    int Year, Month, Day;
};

Ymd Split(std::int64_t ticks) {
    std::int64_t days = ticks / TimeSpan::TicksPerDay;
    int year = static_cast<int>(days / 366) + 1;
    while (DaysBeforeYear(year + 1) <= days) ++year;
    days -= DaysBeforeYear(year);
    int month = 1;
    while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
    return {year, month, static_cast<int>(days) + 1};
}

// Reads exactly `width` digits (or 1..width when `exact` is false).
bool ReadNumber(std::string_view text, std::size_t& pos, int minWidth, int maxWidth, int& out) {
    int value = 0, n = 0;
    while (pos < text.size() && n < maxWidth && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    out = value;
    return n >= minWidth;
}

// Whether the bytes of `word` that `digits` marks (0xFF each) are all ASCII digits: a digit xor '0'
// is 0..9, so its high nibble is clear and adding 6 does not reach 0x10; no byte carries into the next.
bool AllDigits(std::uint64_t word, std::uint64_t digits) {
    const std::uint64_t t = (word ^ 0x3030303030303030ULL) & digits;
    return ((t & 0xF0F0F0F0F0F0F0F0ULL) | ((t + 0x0606060606060606ULL) & 0x1010101010101010ULL)) == 0;
}

// No time in the fixed form (FixedTicks' refusal), and a text of another shape.
constexpr std::int64_t kRefused = -1;
constexpr std::int64_t kOtherShape = -2;

// The form nearly every server time takes, "yyyy-MM-dd HH:mm:ss" ('/' and 'T' as the general
// reading allows them), read at fixed places: its ticks, kRefused, or kOtherShape for a text of
// another shape, which then takes the general reading (that would read a text of this shape
// exactly as this does).
std::int64_t FixedFormTicks(std::string_view text) {
    if (text.size() != 19) return kOtherShape;
    const char* s = text.data();
    if ((s[4] != '-' && s[4] != '/') || s[7] != s[4] || (s[10] != ' ' && s[10] != 'T') || s[13] != ':' ||
        s[16] != ':') {
        return kOtherShape;
    }
    // Three overlapping loads cover the fourteen digits: "yyyy-MM-", "dd HH:mm", "HH:mm:ss".
    std::uint64_t head, middle, tail;
    std::memcpy(&head, s, 8);
    std::memcpy(&middle, s + 8, 8);
    std::memcpy(&tail, s + 11, 8);
    static_assert(std::endian::native == std::endian::little);
    if (!AllDigits(head, 0x00FFFF00FFFFFFFFULL) || !AllDigits(middle, 0xFFFF00FFFF00FFFFULL) ||
        !AllDigits(tail, 0xFFFF000000000000ULL)) {
        return kOtherShape;
    }
    const auto digit = [s](int i) { return static_cast<unsigned>(s[i] - '0'); };
    return FixedTicks(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3), digit(5) * 10 + digit(6),
                      digit(8) * 10 + digit(9), digit(11) * 10 + digit(12), digit(14) * 10 + digit(15),
                      digit(17) * 10 + digit(18));
}

// Every other shape TryParse reads; out of line, so the fixed form's reading keeps few registers.
[[gnu::noinline]] std::optional<std::int64_t> GeneralTicks(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    int year, month, day, hour = 0, minute = 0, second = 0, ms = 0;
    if (!ReadNumber(text, pos, 4, 4, year)) return std::nullopt;
    if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return std::nullopt;
    const char sep = text[pos++];
    if (!ReadNumber(text, pos, 1, 2, month)) return std::nullopt;
    if (pos >= text.size() || text[pos] != sep) return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, day)) return std::nullopt;
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        if (!ReadNumber(text, pos, 1, 2, hour)) return std::nullopt;
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, 1, 2, minute)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 1, 2, second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                int digits = 0;
                const std::size_t start = pos;
                if (!ReadNumber(text, pos, 1, 7, digits)) return std::nullopt;
                int width = static_cast<int>(pos - start);
                ms = digits;
                for (; width < 3; ++width) ms *= 10;
                for (; width > 3; --width) ms /= 10;
            }
        }
    }
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos != text.size()) return std::nullopt;
    return TicksOf(year, month, day, hour, minute, second, ms);
}


}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    auto ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
    if (!ticks) throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    ticks_ = *ticks;
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
    return DateTime(kUnixEpochTicks + ms * TimeSpan::TicksPerMillisecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    if (const std::int64_t ticks = FixedFormTicks(text); ticks != kOtherShape) {
        if (ticks == kRefused) return std::nullopt;
        return DateTime(ticks);
    }
    const std::optional<std::int64_t> ticks = GeneralTicks(text);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks);
}

DateTime DateTime::Parse(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return *parsed;
}

int DateTime::Year() const { return Split(ticks_).Year; }
int DateTime::Month() const { return Split(ticks_).Month; }
int DateTime::Day() const { return Split(ticks_).Day; }

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t t = ticks_ + span.Ticks();
    if (t < 0 || t > kMaxTicks) throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(t);
}

std::string DateTime::ToString() const {
    const Ymd d = Split(ticks_);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.Year, d.Month, d.Day, Hour(), Minute(), Second());
    return buf;
}

}  // namespace lang
