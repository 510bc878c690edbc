/*
 * Appends little-endian numbers, length-prefixed text and raw blocks to a growing buffer. Signed
 * and floating values are first turned into unsigned bits of the same width, so one template
 * writes them all. Each write checks that the writer is open before it touches the buffer, and
 * text is fully checked before its prefix goes out, so a refused text leaves no partial record.
 */
#include "platform/lang/BinaryWriter.h"

#include <bit>

#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

// Well-formed UTF-8 as Unicode defines it: shortest forms only, no surrogate code points, nothing
// above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        // Bounds for the first continuation byte only; later ones may be anything from 80 to BF.
        // The special leads below narrow them.
        std::uint8_t low = 0x80, high = 0xBF;
        // C0 and C1 are left out because they could only start an overlong form of a character
        // below 0x80.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            // E0 followed by less than A0 would encode a value that fits in two bytes.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;  // U+D800..DFFF would follow
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            // F0 followed by less than 90 would fit in three bytes; F4 followed by more than 8F
            // would pass U+10FFFF, which is F4 8F BF BF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The sequence needs its lead and `extra` more bytes. A two-byte lead at the very end has
        // n - i = 1, so the text is refused before reading past it.
        if (n - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<std::uint8_t>(text[i + k]);
            const std::uint8_t lo = k == 1 ? low : 0x80;
            const std::uint8_t hi = k == 1 ? high : 0xBF;
            if (b < lo || b > hi) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

void BinaryWriter::EnsureOpen() const {
    if (closed_) throw ObjectDisposedException("Cannot write to a closed BinaryWriter.");
}

template <class U>
void BinaryWriter::WriteLittleEndian(U bits) {
    EnsureOpen();
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        buffer_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void BinaryWriter::Write(bool value) { WriteLittleEndian<std::uint8_t>(value ? 1 : 0); }
void BinaryWriter::Write(std::uint8_t value) { WriteLittleEndian(value); }
void BinaryWriter::Write(std::int8_t value) { WriteLittleEndian(static_cast<std::uint8_t>(value)); }
void BinaryWriter::Write(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value)); }
void BinaryWriter::Write(std::uint16_t value) { WriteLittleEndian(value); }
void BinaryWriter::Write(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
void BinaryWriter::Write(std::uint32_t value) { WriteLittleEndian(value); }
void BinaryWriter::Write(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
void BinaryWriter::Write(std::uint64_t value) { WriteLittleEndian(value); }
void BinaryWriter::Write(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::Write(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::Write(std::string_view text) {
    EnsureOpen();
    if (!IsWellFormedUtf8(text)) {
        throw ArgumentException("The text is not well-formed UTF-8 and cannot be encoded.");
    }
    // The length prefix is a signed 32-bit count, so this has to come before the cast below.
    if (text.size() > 0x7FFFFFFFu) throw ArgumentOutOfRangeException("The text is too long to write.");
    Write7BitEncodedInt(static_cast<std::int32_t>(text.size()));
    buffer_.insert(buffer_.end(), text.begin(), text.end());
}

// Writes no length, so whoever reads the block back must know its size from elsewhere.
void BinaryWriter::Write(std::span<const std::uint8_t> bytes) {
    EnsureOpen();
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
    EnsureOpen();
    // Going through unsigned makes the shift bring in zeros, so a negative value ends too: -1
    // takes five bytes, FF FF FF FF 0F.
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80) {
        // The cast keeps the low eight bits and the top one marks that more follow: 300 writes AC,
        // then 02.
        buffer_.push_back(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    buffer_.push_back(static_cast<std::uint8_t>(rest));
}

}  // namespace lang
