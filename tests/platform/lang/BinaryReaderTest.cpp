/*
 * Feeds the reader bytes from a real writer and from hand-made blocks, and checks values as well
 * as the position left behind. A read must use the same type and order as the write, since the
 * expected bytes hold no type marks. Failed reads of numbers and texts throw and must move
 * nothing, while a block read past the end returns what is left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/lang/BinaryReader.h"
#include "platform/lang/BinaryWriter.h"
#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BinaryReader, ReadsBackWhatTheWriterWrote) {
    BinaryWriter writer;
    writer.Write(std::int32_t{-123456});
    writer.Write(std::uint32_t{4000000000u});
    writer.Write(std::int64_t{-9});
    writer.Write(std::uint16_t{65535});
    writer.Write(std::int8_t{-3});
    writer.Write(true);
    writer.Write(0.1f);
    writer.Write(-0.25);
    // 300 does not fit in seven bits, so the length prefix takes two bytes, AC 02, and the reader
    // has to join them.
    writer.Write(std::string(300, 'q'));
    writer.Write("\xE3\x81\x82");

    BinaryReader reader(writer.Buffer());
    EXPECT_EQ(reader.ReadInt32(), -123456);
    EXPECT_EQ(reader.ReadUInt32(), 4000000000u);
    EXPECT_EQ(reader.ReadInt64(), -9);
    EXPECT_EQ(reader.ReadUInt16(), 65535);
    EXPECT_EQ(reader.ReadSByte(), -3);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadSingle(), 0.1f);
    EXPECT_EQ(reader.ReadDouble(), -0.25);
    EXPECT_EQ(reader.ReadString(), std::string(300, 'q'));
    EXPECT_EQ(reader.ReadString(), "\xE3\x81\x82");
    // Reaching exactly the end shows that no read took too few or too many bytes, even where the
    // values happened to match.
    EXPECT_EQ(reader.position(), reader.length());
}

TEST(BinaryReader, PastTheEndFailsAndLeavesThePositionWhereItWas) {
    struct Case {
        const char* what;
        Bytes bytes;
        void (*read)(BinaryReader&);
    };
    // The two text cases fail at different stages: 05 promises five bytes and two follow, while 80
    // has its continuation bit set and no byte after it. In the first the prefix has already been
    // read, so the position must go back to 0.
    const std::vector<Case> cases = {
        {"int from three bytes", {1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }},
        {"float from nothing", {}, [](BinaryReader& r) { r.ReadSingle(); }},
        {"text longer than the data", {0x05, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }},
        {"prefix cut short", {0x80}, [](BinaryReader& r) { r.ReadString(); }},
    };
    for (const auto& c : cases) {
        BinaryReader reader(c.bytes);
        EXPECT_THROW(c.read(reader), EndOfStreamException) << c.what;
        EXPECT_EQ(reader.position(), 0u) << c.what;
    }
}

TEST(BinaryReader, ReadBytesReturnsTheShorterBlockThatRemains) {
    BinaryReader reader(Bytes{1, 2, 3, 4, 5});
    EXPECT_EQ(reader.ReadBytes(2), (Bytes{1, 2}));
    EXPECT_EQ(reader.ReadBytes(10), (Bytes{3, 4, 5}));
    EXPECT_EQ(reader.ReadBytes(1), Bytes{});
    EXPECT_THROW(reader.ReadBytes(-1), ArgumentOutOfRangeException);
}

TEST(BinaryReader, ALengthPrefixOfMoreThanFiveBytesOrANegativeLengthIsAFormatError) {
    BinaryReader tooLong(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    EXPECT_THROW(tooLong.ReadString(), FormatException);
    // Four groups of seven set bits and the low four bits of 0F make 32 set bits, which is -1 as a
    // signed length.
    BinaryReader negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    EXPECT_THROW(negative.ReadString(), FormatException);
    EXPECT_EQ(negative.position(), 0u);
}

TEST(BinaryReader, AClosedReaderRefusesReads) {
    BinaryReader reader(Bytes{1, 0, 0, 0});
    reader.Close();
    EXPECT_THROW(reader.ReadInt32(), ObjectDisposedException);
    EXPECT_THROW(reader.ReadBytes(1), ObjectDisposedException);
}

}  // namespace
}  // namespace lang
