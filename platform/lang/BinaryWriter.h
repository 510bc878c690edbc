#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

// Writes values into a growable memory buffer: fixed-width numbers little-endian (two's
// complement, IEEE 754), texts as their UTF-8 byte count in 7-bit groups (lowest first, top bit on
// every byte but the last) followed by the bytes, raw byte spans as they are.
//
// Only the exact widths below are accepted, so that a caller's value never widens or narrows
// silently; `char` and other integer types do not compile. After Close every write throws
// lang::ObjectDisposedException; the bytes stay readable.
class BinaryWriter {
public:
    BinaryWriter() = default;
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void Write(bool value);
    void Write(std::uint8_t value);
    void Write(std::int8_t value);
    void Write(std::int16_t value);
    void Write(std::uint16_t value);
    void Write(std::int32_t value);
    void Write(std::uint32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(double value);
    // A length-prefixed text. Throws lang::ArgumentException, writing nothing, when the text is
    // not well-formed UTF-8 (a lone surrogate's encoding included).
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const char* text) { Write(std::string_view(text)); }
    // Raw bytes, no length.
    void Write(std::span<const std::uint8_t> bytes);
    void Write(const std::vector<std::uint8_t>& bytes) { Write(std::span<const std::uint8_t>(bytes)); }
    template <class T>
    void Write(T) = delete;

    // The 7-bit variable-length form of the value's 32 bits.
    void Write7BitEncodedInt(std::int32_t value);

    void Close() { closed_ = true; }
    bool closed() const { return closed_; }
    const std::vector<std::uint8_t>& Buffer() const { return buffer_; }
    std::vector<std::uint8_t> ToArray() const { return buffer_; }
    std::vector<std::uint8_t> TakeArray() && { return std::move(buffer_); }

private:
    void EnsureOpen() const;
    template <class U>
    void WriteLittleEndian(U bits);

    std::vector<std::uint8_t> buffer_;
    bool closed_ = false;
};

}  // namespace lang
