/*
 * Pins the exact bytes the writer produces, so that a change of byte order, width or prefix shows
 * up even if the reader changed to match. Each case gets a new writer, runs its writes and
 * compares the whole buffer. The length prefix is also tested by itself and read back. The
 * remaining tests cover refusals: badly formed text and writes after closing must throw and leave
 * the earlier bytes as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"
#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct WriteCase {
    const char* what;
    std::function<void(BinaryWriter&)> write;
    Bytes bytes;
};

TEST(BinaryWriter, WritesLittleEndianNumbersAndLengthPrefixedTexts) {
    const std::vector<WriteCase> cases = {
        {"int 1 and 'ab'",
         [](BinaryWriter& w) {
             w.Write(std::int32_t{1});
             // A string literal converts to bool more readily than to std::string, so overload
             // choice matters here: the expected 02 61 62 is a length and two letters, where a
             // bool would give a single 01.
             w.Write("ab");
         },
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62}},
        {"negative int", [](BinaryWriter& w) { w.Write(std::int32_t{-2}); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int extremes",
         [](BinaryWriter& w) {
             // The extremes differ in every bit, and the sign bit lands in the last byte: 80 for
             // the minimum, 7F for the maximum.
             w.Write(INT32_MIN);
             w.Write(INT32_MAX);
         },
         {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"float 1", [](BinaryWriter& w) { w.Write(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float -2.5", [](BinaryWriter& w) { w.Write(-2.5f); }, {0x00, 0x00, 0x20, 0xC0}},
        {"double 1", [](BinaryWriter& w) { w.Write(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"int64",
         [](BinaryWriter& w) { w.Write(std::int64_t{0x0102030405060708}); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"int16 and bool",
         [](BinaryWriter& w) {
             w.Write(std::int16_t{-1});
             w.Write(true);
             w.Write(false);
         },
         {0xFF, 0xFF, 0x01, 0x00}},
        {"empty text", [](BinaryWriter& w) { w.Write(""); }, {0x00}},
        {"text of two-byte characters", [](BinaryWriter& w) { w.Write("\xC3\xA9"); }, {0x02, 0xC3, 0xA9}},
        {"text of a four-byte character",
         [](BinaryWriter& w) { w.Write("\xF0\x9F\x98\x80"); },
         {0x04, 0xF0, 0x9F, 0x98, 0x80}},
        {"raw bytes",
         [](BinaryWriter& w) {
             w.Write(Bytes{9, 8});
         },
         {9, 8}},
    };
    for (const auto& c : cases) {
        BinaryWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.Buffer(), c.bytes) << c.what;
    }
}

TEST(BinaryWriter, LengthPrefixTakesSevenBitsAByteLowestFirst) {
    // Each byte carries seven bits, and its top bit says that another follows. 200 is 1001000 in
    // its low seven bits with 1 left over, so it gives 48 plus 80, which is C8, then 01. The
    // values on both sides of 127 and 16383 show where a byte is added. -1 is taken as 32 unsigned
    // bits, so it ends after five bytes; a signed shift would never reach zero.
    const std::vector<std::pair<std::int32_t, Bytes>> cases = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {200, {0xC8, 0x01}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const auto& [value, bytes] : cases) {
        BinaryWriter writer;
        writer.Write7BitEncodedInt(value);
        EXPECT_EQ(writer.Buffer(), bytes) << value;
        BinaryReader reader(writer.Buffer());
        EXPECT_EQ(reader.Read7BitEncodedInt(), value);
    }

    BinaryWriter writer;
    writer.Write(std::string(200, 'x'));
    // Two prefix bytes and 200 letters; the text itself starts at index 2.
    ASSERT_EQ(writer.Buffer().size(), 202u);
    EXPECT_EQ(writer.Buffer()[0], 0xC8);
    EXPECT_EQ(writer.Buffer()[1], 0x01);
    EXPECT_EQ(writer.Buffer()[2], 'x');
}

TEST(BinaryWriter, RefusesTextThatIsNotWellFormedUtf8AndWritesNothing) {
    const std::vector<std::string> bad = {
        "\xED\xA0\x80",      // a lone high surrogate
        "a\xED\xBF\xBF",     // a lone low surrogate
        "\xC0\x80",          // overlong NUL
        "\xE0\x80\xAF",      // overlong '/'
        "\xE3\x81",          // cut short
        "\x80",              // continuation without a lead
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
    };
    for (const auto& text : bad) {
        BinaryWriter writer;
        // The number written first gives the buffer a known size of 4, so a stray length prefix or
        // half a text left by the refused write would show.
        writer.Write(std::int32_t{5});
        EXPECT_THROW(writer.Write(text), ArgumentException);
        EXPECT_EQ(writer.Buffer().size(), 4u);
    }
}

TEST(BinaryWriter, AClosedWriterRefusesWritesAndKeepsItsBytes) {
    BinaryWriter writer;
    writer.Write(std::uint8_t{7});
    writer.Close();
    EXPECT_THROW(writer.Write(std::int32_t{1}), ObjectDisposedException);
    EXPECT_THROW(writer.Write("a"), ObjectDisposedException);
    // Closing ends writing only; the buffer can still be read and holds the one byte from before.
    EXPECT_EQ(writer.Buffer(), Bytes{7});
}

}  // namespace
}  // namespace lang
