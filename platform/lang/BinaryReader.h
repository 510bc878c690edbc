#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lang {

// Reads what BinaryWriter writes, from a byte block it holds. Reading past the end throws
// lang::EndOfStreamException (the position then stays where it was), except ReadBytes, which
// returns the shorter block that remains. After Close every read throws
// lang::ObjectDisposedException.
class BinaryReader {
public:
    explicit BinaryReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    bool ReadBoolean();
    std::uint8_t ReadByte();
    std::int8_t ReadSByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // The bytes of a length-prefixed text, as written. A prefix longer than five bytes, or one
    // above the 32-bit signed range, throws lang::FormatException.
    std::string ReadString();
    // Up to `count` bytes; fewer at the end of the data. A negative count throws
    // lang::ArgumentOutOfRangeException.
    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    std::int32_t Read7BitEncodedInt();

    std::size_t position() const { return position_; }
    std::size_t length() const { return bytes_.size(); }
    void Close() { closed_ = true; }

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    template <class U>
    U ReadLittleEndian();

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool closed_ = false;
};

}  // namespace lang
