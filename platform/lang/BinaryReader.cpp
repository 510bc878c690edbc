/*
 * Decodes little-endian numbers, length-prefixed text and raw blocks from a byte block held in
 * memory. Every read ends in Take, the one place that checks for a closed reader, checks the
 * remaining length and moves the position. Reads made of several Takes remember where they began
 * and put the position back when they fail, so a failed read consumes nothing.
 */
#include "platform/lang/BinaryReader.h"

#include <algorithm>
#include <bit>

#include "platform/lang/Exceptions.h"

namespace lang {

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count) {
    if (closed_) throw ObjectDisposedException("Cannot read from a closed BinaryReader.");
    // Compares with what remains instead of adding to the position, which could overflow for a
    // huge count. The position never passes the end, so the subtraction can't wrap.
    if (bytes_.size() - position_ < count) throw EndOfStreamException();
    const std::span<const std::uint8_t> taken(bytes_.data() + position_, count);
    position_ += count;
    return taken;
}

template <class U>
U BinaryReader::ReadLittleEndian() {
    const auto bytes = Take(sizeof(U));
    U bits = 0;
    // The first byte is the lowest: 34 12 reads as 0x1234 on a machine of either byte order.
    for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return bits;
}

bool BinaryReader::ReadBoolean() { return ReadLittleEndian<std::uint8_t>() != 0; }
std::uint8_t BinaryReader::ReadByte() { return ReadLittleEndian<std::uint8_t>(); }
std::int8_t BinaryReader::ReadSByte() { return static_cast<std::int8_t>(ReadLittleEndian<std::uint8_t>()); }
std::int16_t BinaryReader::ReadInt16() {
    return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>());
}
std::uint16_t BinaryReader::ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>());
}
std::uint32_t BinaryReader::ReadUInt32() { return ReadLittleEndian<std::uint32_t>(); }
std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>());
}
std::uint64_t BinaryReader::ReadUInt64() { return ReadLittleEndian<std::uint64_t>(); }
float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

// Seven bits per byte, lowest group first, with the top bit meaning that more follow. AC 02 gives
// 0x2C + (2 << 7) = 300.
std::int32_t BinaryReader::Read7BitEncodedInt() {
    const std::size_t start = position_;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t b;
        try {
            b = ReadByte();
        } catch (const EndOfStreamException&) {
            position_ = start;
            throw;
        }
        // The fifth byte holds the top 4 bits only.
        if (shift == 28 && b > 0x0F) {
            position_ = start;
            throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
        }
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    position_ = start;
    throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
    const std::size_t start = position_;
    const std::int32_t length = Read7BitEncodedInt();
    if (length < 0) {
        // The prefix FF FF FF FF 0F decodes to -1 and ends up here. Going back to `start` undoes
        // the prefix too, as it does below when the text is cut short.
        position_ = start;
        throw FormatException("The text length is negative.");
    }
    try {
        const auto bytes = Take(static_cast<std::size_t>(length));
        return std::string(bytes.begin(), bytes.end());
    } catch (const EndOfStreamException&) {
        position_ = start;
        throw;
    }
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int32_t count) {
    if (count < 0) throw ArgumentOutOfRangeException("count: Non-negative number required.");
    // Clamping to what remains keeps Take from throwing at the end of the data; a closed reader
    // still throws, even for a count of 0.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), bytes_.size() - position_);
    const auto bytes = Take(n);
    return {bytes.begin(), bytes.end()};
}

}  // namespace lang
