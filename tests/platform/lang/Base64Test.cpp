/*
 * Runs one table of plain and encoded pairs through the codec in both directions, then expects
 * wrong lengths, misplaced padding, blanks, line breaks and characters outside the alphabet to
 * throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/Base64.h"
#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    // The last case passes its length of 3 so that the string keeps its zero byte. FB FF 00 splits
    // into 62, 63, 60 and 0, which reaches both '+' and '/'.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\x00", 3), "+/8A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded) << encoded;
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* text :
         {"Zg=", "Zm9", "Z===", "====", "Zg=a", "=Zm9", "Zm9v\n", "Zm 9", "Zm!v", "Zm-_"}) {
        EXPECT_THROW(Base64::Decode(text), FormatException) << text;
    }
}

}  // namespace
}  // namespace lang
