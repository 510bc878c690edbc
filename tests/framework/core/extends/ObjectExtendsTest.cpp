/*
 * Pins the conversion helpers: text to int, float, decimal, enum and bool, then size formatting,
 * comparisons, casts of a held object and map merging. Most parsers return a success flag with a
 * result and do not throw on bad text, while the enum parser and the narrowing of numbers throw.
 * Large tables of cases spell out the accepted grammars, and the failure messages print the
 * offending text. A change to a parser should be checked against the whole table, as neighbouring
 * rows often differ by one character.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/extends/ObjectExtends.h"

namespace Dravo::Utilities::Extends {
namespace {

// Rows that fail carry the result 0, because the loop checks the result as well as the flag.
struct IntCase {
    std::string text;
    bool success;
    std::int32_t result;
};

// One sign at most is accepted, leading, trailing or as a pair of parentheses, so "(5)" is -5 and
// "(-5)" fails. Commas may stand anywhere after the first digit, whatever the grouping: "1,2,3" is
// 123. A fraction passes if it consists of zeros, so "12.0" is 12 and "12.5" fails. Spaces are
// allowed around the number, and inside parentheses after the digits but not before them.
TEST(ObjectExtends, ToIntReadsTheCurrencyNumberStyle) {
    // Some literals are split after \xA4 because a hex escape takes in following hex digits, and
    // the 5 would become part of it. Strings with embedded NULs pass their length, or the
    // constructor would stop at the first one: trailing NULs are accepted, a character after one
    // is not. The range is lopsided, so 2147483648 fits when negated and overflows otherwise.
    // Leading zeros do not count towards overflow.
    const std::vector<IntCase> cases = {
        {"0", true, 0},
        {"1,000", true, 1000},
        {"5,000", true, 5000},
        {"1,2,3", true, 123},
        {"1,", true, 1},
        {"(5)", true, -5},
        {"( 5 )", false, 0},
        {"(5 )", true, -5},
        {"7-", true, -7},
        {"+7", true, 7},
        {"-7", true, -7},
        {"- 7", false, 0},
        {"-7-", false, 0},
        {"(-5)", false, 0},
        {"(5)-", false, 0},
        {" 42 ", true, 42},
        {"\t42\n", true, 42},
        {"12.0", true, 12},
        {"12.", true, 12},
        {"12.000", true, 12},
        {"12.5", false, 0},
        {".0", true, 0},
        {".5", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {".", false, 0},
        {",5", false, 0},
        {"abc", false, 0},
        {"5a", false, 0},
        {"5)", false, 0},
        {"(5", false, 0},
        {"\xC2\xA4"
         "5",
         true, 5},
        {"5\xC2\xA4", true, 5},
        {"-\xC2\xA4 5", true, -5},
        {"\xC2\xA4"
         "5\xC2\xA4",
         false, 0},
        {"$5", false, 0},
        {std::string("5\0\0", 3), true, 5},
        {std::string("5\0x", 3), false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"(2,147,483,648)", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"000000000000000000042", true, 42},
        {"\xEF\xBC\x95", false, 0},  // a full-width digit
    };
    for (const auto& c : cases) {
        const auto parsed = ObjectExtends::ToInt(c.text);
        EXPECT_EQ(parsed.IsSuccess, c.success) << "'" << c.text << "'";
        EXPECT_EQ(parsed.Result, c.result) << "'" << c.text << "'";
    }
}

TEST(ObjectExtends, ToIntOfAMissingTextFails) {
    const auto missing = ObjectExtends::ToInt(std::optional<std::string>());
    EXPECT_FALSE(missing.IsSuccess);
    EXPECT_EQ(missing.Result, 0);
    // The cast selects the overload for C strings. A null pointer, like an empty optional, is an
    // ordinary failure and does not throw.
    EXPECT_FALSE(ObjectExtends::ToInt(static_cast<const char*>(nullptr)).IsSuccess);
    EXPECT_EQ(ObjectExtends::ToInt(std::optional<std::string>("8")).Result, 8);
}

// The 64-bit underlying type leaves room for High, which does not fit an int.
enum class Small : std::int64_t { Low = -3, High = 3000000000 };

// Numbers, unlike text, have no success flag to report through, so a value outside the int range
// throws.
TEST(ObjectExtends, ToIntOfAValueNarrowsWithARangeTest) {
    EXPECT_EQ(ObjectExtends::ToInt(std::int64_t{2147483647}), 2147483647);
    // The minimum is written as a subtraction because 2147483648 is not an int literal, so
    // negating it would give a wider type.
    EXPECT_EQ(ObjectExtends::ToInt(std::int64_t{-2147483648}), -2147483647 - 1);
    EXPECT_THROW(ObjectExtends::ToInt(std::int64_t{2147483648}), lang::OverflowException);
    EXPECT_THROW(ObjectExtends::ToInt(std::int64_t{-2147483649}), lang::OverflowException);
    // A bare cast would turn this into -1, so the test has to be made on the unsigned value.
    EXPECT_THROW(ObjectExtends::ToInt(std::uint32_t{4294967295U}), lang::OverflowException);
    EXPECT_EQ(ObjectExtends::ToInt(std::uint8_t{255}), 255);
    EXPECT_EQ(ObjectExtends::ToInt(Small::Low), -3);
    EXPECT_THROW(ObjectExtends::ToInt(Small::High), lang::OverflowException);
}

struct FloatCase {
    std::string text;
    bool success;
    float result;
};

// Stricter than ToInt: no sign, space, comma or exponent. The point may lead or trail, but at
// least one digit is needed. 16777217 is 2^24 + 1, halfway between two floats, and goes to the
// even one, 16777216. Forty nines exceed the largest float, which counts as a failure and not as
// infinity.
TEST(ObjectExtends, ToFloatTakesDigitsAndOnePointOnly) {
    const std::vector<FloatCase> cases = {
        {"1.5", true, 1.5F}, {".5", true, 0.5F},
        {"5.", true, 5.0F},  {"2.5", true, 2.5F},
        {"0.1", true, 0.1F}, {"16777217", true, 16777216.0F},
        {"-1.5", false, 0},  {"-2.5", false, 0},
        {"+1", false, 0},    {" 1.5", false, 0},
        {"1.5 ", false, 0},  {"1,000.5", false, 0},
        {"1e3", false, 0},   {"1.2.3", false, 0},
        {".", false, 0},     {"", false, 0},
        {"inf", false, 0},   {"nan", false, 0},
        {"0x1", false, 0},   {std::string(40, '9'), false, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = ObjectExtends::ToFloat(c.text);
        EXPECT_EQ(parsed.IsSuccess, c.success) << "'" << c.text << "'";
        // Exact comparison is intended: the parsed value has to be the very float that the
        // compiler makes of the literal.
        EXPECT_EQ(parsed.Result, c.result) << "'" << c.text << "'";
    }
    EXPECT_FALSE(ObjectExtends::ToFloat(std::optional<std::string>()).IsSuccess);
}

struct DecimalCase {
    std::string text;
    bool success;
    std::string result;  // the decimal's own text, every kept decimal shown
    // The number of decimals kept, trailing zeros included: "1.50" has scale 2 and "5." has scale
    // 0.
    int scale;
};

// A decimal is a whole coefficient of at most 96 bits with a scale of at most 28. Digits beyond
// that are rounded, and the parse fails when the whole part itself no longer fits.
TEST(ObjectExtends, ToDecimalTakesToFloatsGrammarAndKeepsItsDigitsExactly) {
    const std::string max = "79228162514264337593543950335";  // 2^96 - 1
    // In the row ending in 5033.55, keeping one decimal would round the coefficient past 96 bits,
    // so no decimals are kept and the original digits round to 5034. At 28 decimals a tail of
    // exactly 5 goes to the even neighbour: ...6785 becomes ...678, while ...6795 becomes ...680
    // with its final zero kept.
    const std::vector<DecimalCase> cases = {
        // The grammar.
        {"1.5", true, "1.5", 1},
        {".5", true, "0.5", 1},
        {"5.", true, "5", 0},
        {"007", true, "7", 0},
        {"1.50", true, "1.50", 2},
        {"0.000", true, "0.000", 3},
        {"-1.5", false, "0", 0},
        {"+1", false, "0", 0},
        {" 1.5", false, "0", 0},
        {"1,000.5", false, "0", 0},
        {"1e3", false, "0", 0},
        {"1.2.3", false, "0", 0},
        {".", false, "0", 0},
        {"", false, "0", 0},
        // Exact where a float is not.
        {"0.1", true, "0.1", 1},
        {"123456789.123456789", true, "123456789.123456789", 9},
        {"16777217", true, "16777217", 0},
        // The edges of 96 bits: the largest coefficient; one more overflows.
        {max, true, max, 0},
        {"79228162514264337593543950336", false, "0", 0},
        {"123456789012345678901234567890", false, "0", 0},
        // Past what fits, the rest rounds half to even on the exact tail.
        {"79228162514264337593543950334.5", true, "79228162514264337593543950334", 0},
        {"79228162514264337593543950334.51", true, max, 0},
        {max + ".5", false, "0", 0},  // rounds past 96 bits
        {"7922816251426433759354395033.55", true, "7922816251426433759354395034", 0},
        {"0.12345678901234567890123456785", true, "0.1234567890123456789012345678", 28},
        {"0.12345678901234567890123456795", true, "0.1234567890123456789012345680", 28},
        {"1.00000000000000000000000000000000", true, "1.0000000000000000000000000000", 28},
        // Below 28 decimals: a zero of scale 28, or the smallest step when it rounds up.
        {"0.00000000000000000000000000001", true, "0.0000000000000000000000000000", 28},
        {"0.00000000000000000000000000006", true, "0.0000000000000000000000000001", 28},
        {"0." + std::string(40, '0'), true, "0.0000000000000000000000000000", 28},
    };
    for (const auto& c : cases) {
        const auto parsed = ObjectExtends::ToDecimal(c.text);
        EXPECT_EQ(parsed.IsSuccess, c.success) << "'" << c.text << "'";
        // Text and scale are compared because equality of decimals ignores the scale and would let
        // "1.5" pass for "1.50".
        EXPECT_EQ(parsed.Result.ToString(), c.result) << "'" << c.text << "'";
        EXPECT_EQ(parsed.Result.Scale(), c.scale) << "'" << c.text << "'";
    }
    EXPECT_FALSE(ObjectExtends::ToDecimal(std::optional<std::string>()).IsSuccess);
    EXPECT_FALSE(ObjectExtends::ToDecimal(static_cast<const char*>(nullptr)).IsSuccess);
}

TEST(ObjectExtends, DecimalsCompareByValueWhateverTheirScale) {
    const auto d = [](const char* text) { return ObjectExtends::ToDecimal(text).Result; };
    EXPECT_EQ(d("1.5"), d("1.50"));
    EXPECT_EQ(d("0"), d("0.000"));
    EXPECT_LT(d("0.1"), d("0.11"));
    EXPECT_LT(d("9.99"), d("10"));
    // Both have the same coefficient and differ in scale. Bringing the first to one decimal would
    // need more than 96 bits, so the comparison has to work in a wider form.
    EXPECT_GT(d("79228162514264337593543950335"), d("7922816251426433759354395033.5"));
    // The parser refuses a minus sign, so the negative value is built from an int.
    EXPECT_LT(lang::Decimal(-2), d("0.5"));
    EXPECT_EQ(lang::Decimal(-2).ToString(), "-2");
    EXPECT_DOUBLE_EQ(d("2.5").ToDouble(), 2.5);
    // The last argument is the scale, and 29 is one above the limit.
    EXPECT_THROW(lang::Decimal(1, 0, 0, false, 29), lang::ArgumentOutOfRangeException);
}

enum class Weather { Sunny, Rainy, Snow };
// The unnamed parameter carries nothing but the enum's type, which selects this table. ToEnum
// matches text against the names listed here, so a value left out could not be found by name.
constexpr std::array<EnumEntry<Weather>, 3> EnumEntries(Weather) {
    return {{{Weather::Sunny, "Sunny"}, {Weather::Rainy, "Rainy"}, {Weather::Snow, "Snow"}}};
}

TEST(ObjectExtends, ToEnumFindsTheNamedValueInAnyLetterCase) {
    EXPECT_EQ(ObjectExtends::ToEnum<Weather>("Rainy"), Weather::Rainy);
    EXPECT_EQ(ObjectExtends::ToEnum<Weather>("sNOW"), Weather::Snow);
    EXPECT_EQ(ObjectExtends::ToEnum<Weather>(std::optional<std::string>("SUNNY")), Weather::Sunny);
    // The whole text must match a name apart from letter case. Surrounding spaces are not trimmed,
    // and numbers and prefixes such as "Rain" are refused.
    for (const char* text : {"Cloudy", "", " Sunny", "Sunny ", "1", "Rain"})
        EXPECT_THROW((void)ObjectExtends::ToEnum<Weather>(text), lang::ArgumentException) << "'" << text << "'";
    // Missing text raises a different exception from text that matches no name.
    EXPECT_THROW((void)ObjectExtends::ToEnum<Weather>(static_cast<const char*>(nullptr)),
                 lang::ArgumentNullException);
    EXPECT_THROW((void)ObjectExtends::ToEnum<Weather>(std::optional<std::string>()), lang::ArgumentNullException);
}

// Unlike ToEnum, this trims white space around the word. A failure also gives the result false, so
// a caller must read the flag to tell "false" from bad text.
TEST(ObjectExtends, ToBoolTakesTheTwoWordsInAnyCase) {
    const std::vector<std::tuple<std::string, bool, bool>> cases = {
        {"True", true, true},     {" TRUE ", true, true}, {"false", true, false},
        {"fAlSe\n", true, false}, {"1", false, false},    {"yes", false, false},
        {"", false, false},       {"tru", false, false},  {"true false", false, false},
    };
    for (const auto& [text, success, result] : cases) {
        const auto parsed = ObjectExtends::ToBool(text);
        EXPECT_EQ(parsed.IsSuccess, success) << "'" << text << "'";
        EXPECT_EQ(parsed.Result, result) << "'" << text << "'";
    }
}

// An object counts as empty when it holds nothing, an empty string or an empty optional string. A
// held 0 is a value, and a single space is text.
TEST(ObjectExtends, IsNullOrEmptyOnlyForMissingOrEmptyText) {
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(lang::Object()));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(lang::Object::Make(std::string())));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(lang::Object::Make(std::optional<std::string>())));
    EXPECT_FALSE(ObjectExtends::IsNullOrEmpty(lang::Object::Make(std::string(" "))));
    EXPECT_FALSE(ObjectExtends::IsNullOrEmpty(lang::Object::Make(0)));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(ObjectExtends::IsNullOrEmpty(std::optional<std::string>(" ")));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ObjectExtends::IsNullOrEmpty(std::string()));
}

}  // namespace
}  // namespace Dravo::Utilities::Extends

namespace Dravo::Utilities::Extends {
namespace {

// The unit goes up while the size is strictly greater than the standard, so 1024 stays in bytes
// and 1025 becomes 1.00098, shown as "1 KB". One decimal is kept and a zero decimal is dropped:
// 2047.9 bytes come to 1.9999 and print as "2 KB". GB is the last unit, so larger sizes grow in
// number, as in "5120 GB".
TEST(ObjectExtends, ToReadableSizeStepsUpOnlyAboveTheStandard) {
    const double KB = 1024;
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0 B"},
        {1, "1 B"},
        {1024, "1024 B"},
        {1025, "1 KB"},
        {1536, "1.5 KB"},
        {1587, "1.5 KB"},    // 1.5498 KB
        {1588, "1.6 KB"},    // 1.5508 KB
        {1280, "1.3 KB"},    // 1.25: halves away from zero
        {1484.8, "1.5 KB"},  // 1.4499999999999999556: fifteen significant digits make it 1.45 first
        {KB * KB, "1024 KB"},
        {1.5 * KB * KB, "1.5 MB"},
        {1572864, "1.5 MB"},
        {5 * KB * KB * KB, "5 GB"},
        {5 * KB * KB * KB * KB, "5120 GB"},
        {2047.9, "2 KB"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(ObjectExtends::ToReadableSize(size), text) << size;

    EXPECT_EQ(ObjectExtends::ToReadableSize(std::int64_t{5} * 1024 * 1024 * 1024), "5 GB");
    EXPECT_EQ(ObjectExtends::ToReadableSize(std::int32_t{1536}), "1.5 KB");
    EXPECT_EQ(ObjectExtends::ToReadableSize(1536.0F), "1.5 KB");
    // The second argument is the unit the size is already in: 1536 counted in KB is 1.5 MB. The
    // third replaces 1024 as the step, so 1500 with 1000 gives 1.5. With four units, a start index
    // of 4 is out of range.
    EXPECT_EQ(ObjectExtends::ToReadableSize(std::int64_t{1536}, 1), "1.5 MB");
    EXPECT_EQ(ObjectExtends::ToReadableSize(std::int64_t{1500}, 0, 1000), "1.5 KB");
    EXPECT_THROW(ObjectExtends::ToReadableSize(std::int64_t{1}, 4), lang::ArgumentOutOfRangeException);
}

TEST(ObjectExtends, ComparisonsAndListMembership) {
    EXPECT_TRUE(ObjectExtends::EqualsTolerance(1.0F, 1.0005F));
    EXPECT_FALSE(ObjectExtends::EqualsTolerance(1.0F, 1.002F));
    // 1.0, 1.5 and 0.5 are exact in binary, so the difference equals the tolerance without any
    // rounding.
    EXPECT_FALSE(ObjectExtends::EqualsTolerance(1.0F, 1.5F, 0.5F));  // strictly less
    // Both ends belong to the range.
    EXPECT_TRUE(ObjectExtends::IsRange(5, 5, 10));
    EXPECT_TRUE(ObjectExtends::IsRange(10, 5, 10));
    EXPECT_FALSE(ObjectExtends::IsRange(11, 5, 10));
    EXPECT_FALSE(ObjectExtends::IsRange(4, 5, 10));
    EXPECT_TRUE(ObjectExtends::ToBoolOriginalList("Gacha", {"Home", "Gacha"}));
    // Membership is case sensitive, unlike the enum and bool parsers.
    EXPECT_FALSE(ObjectExtends::ToBoolOriginalList("gacha", {"Home", "Gacha"}));
    EXPECT_FALSE(ObjectExtends::ToBoolOriginalList("", {}));
}

TEST(ObjectExtends, CastsLookAtTheHeldType) {
    lang::Object number = lang::Object::Make(7);
    // The result is a pointer, null when the held type differs. The match is on the type itself:
    // an int is not converted to text, nor to double further down.
    const auto asInt = ObjectExtends::ToCast<int>(number);
    ASSERT_TRUE(asInt.IsSuccess);
    EXPECT_EQ(*asInt.Result, 7);
    const auto asText = ObjectExtends::ToCast<std::string>(number);
    EXPECT_FALSE(asText.IsSuccess);
    EXPECT_EQ(asText.Result, nullptr);
    EXPECT_FALSE(ObjectExtends::ToCast<int>(lang::Object()).IsSuccess);

    int calls = 0;
    EXPECT_TRUE(ObjectExtends::ToConditionalCast<int>(number, [&](int v) { return ++calls, v == 7; }));
    EXPECT_FALSE(ObjectExtends::ToConditionalCast<std::string>(
        number, [&](const std::string&) { return ++calls, true; }));
    ObjectExtends::ToLambdaCast<int>(number, [&](int) { return ++calls, false; });
    ObjectExtends::ToLambdaCast<double>(number, [&](double) { return ++calls, true; });
    // Of the four calls, the two that ask for int run their callback. A type mismatch skips it,
    // whatever it would have returned.
    EXPECT_EQ(calls, 2);
}

// Entries are added one by one in the target's key order, with no rollback. Key 2 goes in, key 5
// is already there and throws, and key 7 is not reached. The existing "e" is kept, so after the
// exception a caller holds a partly merged map.
TEST(ObjectExtends, MergeStopsAtTheFirstDuplicateKey) {
    std::map<int, std::string> current = {{1, "a"}, {5, "e"}};
    const std::map<int, std::string> target = {{2, "b"}, {5, "x"}, {7, "g"}};
    EXPECT_THROW(ObjectExtends::Merge(current, target), lang::ArgumentException);
    EXPECT_EQ(current, (std::map<int, std::string>{{1, "a"}, {2, "b"}, {5, "e"}}));
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
