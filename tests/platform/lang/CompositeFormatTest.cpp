/*
 * Drives the formatter through a table that gives, for each format, the expected text and two
 * separate fault counts. A well-formed placeholder without an argument becomes empty text and
 * counts as missing; a broken one is copied as it stands and counts as malformed. Neither stops
 * the rest of the format from being filled in.
 */
#include "platform/lang/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lang::CompositeFormat;

TEST(CompositeFormatTest, FillsPlaceholdersAndKeepsGoingPastBadOnes) {
    struct Case {
        const char* Format;
        std::vector<std::string> Arguments;
        const char* Text;
        int Missing;
        int Malformed;
    };
    // In "{{{0}}}" the outer pairs are escapes for single braces, which leaves {0} in the middle.
    // A spare argument is no fault. An index too large for a 32-bit int still counts as missing,
    // not as malformed.
    const Case cases[] = {
        {"Ch.{0} Ep.{1}", {"1", "3"}, "Ch.1 Ep.3", 0, 0},
        {"{1}{0}{1}", {"a", "b"}, "bab", 0, 0},
        {"{0}", {"a", "unused"}, "a", 0, 0},
        {"{{{0}}}", {"a"}, "{a}", 0, 0},
        {"{0:#,0}", {"1,234"}, "1,234", 0, 0},  // a text argument takes no format
        {"[{0,4}][{0,-4}]", {"ab"}, "[  ab][ab  ]", 0, 0},
        {"[{0,3}]", {"時間"}, "[ 時間]", 0, 0},  // width in characters, not bytes
        {"{0} and {2}", {"a", "b"}, "a and ", 1, 0},
        {"{0}{1}", {}, "", 2, 0},
        {"{123}", {"a"}, "", 1, 0},
        {"{99999999999}", {"a"}, "", 1, 0},
        {"{", {"a"}, "{", 0, 1},
        {"x{0", {"a"}, "x{0", 0, 1},
        {"{x}", {"a"}, "{x}", 0, 1},
        {"{}", {"a"}, "{}", 0, 1},
        {"{0,}", {"a"}, "{0,}", 0, 1},
        {"{0 }", {"a"}, "{0 }", 0, 1},
        {"a}b", {"a"}, "a}b", 0, 1},
        {"{ {0}", {"a"}, "{ a", 0, 1},  // the brace alone is malformed; the placeholder after it stands
        {"", {"a"}, "", 0, 0},
    };
    for (const Case& c : cases) {
        const CompositeFormat::Result result = CompositeFormat::Format(c.Format, c.Arguments);
        EXPECT_EQ(result.Text, c.Text) << c.Format;
        EXPECT_EQ(result.MissingArguments, c.Missing) << c.Format;
        EXPECT_EQ(result.Malformed, c.Malformed) << c.Format;
        EXPECT_EQ(result.HasFaults(), c.Missing + c.Malformed > 0) << c.Format;
    }
}

}  // namespace
