// The reader behind JsonNode::Parse: one pass over the text, straight into the document's tree.
//
// It accepts exactly what the reference reader (Boost.JSON's parser with its default options,
// JsonReference.cpp) accepts and gives the same tree: strict JSON, at most 32 nested containers,
// UTF-8 checked in every text, escapes and \u surrogate pairs decoded, and numbers read as that
// parser reads them (see ReadNumber). The differential test and the fuzz target hold it to that.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/core/json/JsonDocument.h"

namespace Dravo::Json::detail {

namespace {

constexpr int MaxDepth = 32;

// The largest text whose document keeps the reader's copy and points into it: an answer's texts
// then cost no copy each, while a master document holds no second copy of itself.
constexpr std::size_t InPlaceLimit = 256 * 1024;

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The bytes after which a number's digits go on: a digit, a point, an exponent. One load tells
// where a short integer ends, in place of four compares.
constexpr auto NumberGoesOn = [] {
    struct Table {
        bool on[256] = {};
    } table;
    for (int c = '0'; c <= '9'; ++c) table.on[c] = true;
    table.on['.'] = table.on['e'] = table.on['E'] = true;
    return table;
}();
bool GoesOn(char c) { return NumberGoesOn.on[static_cast<unsigned char>(c)]; }

// Powers of ten as the compiler rounds their literals, from 1e-308 to 1e308.
// clang-format off
constexpr double PowersOfTen[] = {
    1e-308, 1e-307, 1e-306, 1e-305, 1e-304, 1e-303, 1e-302, 1e-301, 1e-300, 1e-299,
    1e-298, 1e-297, 1e-296, 1e-295, 1e-294, 1e-293, 1e-292, 1e-291, 1e-290, 1e-289,
    1e-288, 1e-287, 1e-286, 1e-285, 1e-284, 1e-283, 1e-282, 1e-281, 1e-280, 1e-279,
    1e-278, 1e-277, 1e-276, 1e-275, 1e-274, 1e-273, 1e-272, 1e-271, 1e-270, 1e-269,
    1e-268, 1e-267, 1e-266, 1e-265, 1e-264, 1e-263, 1e-262, 1e-261, 1e-260, 1e-259,
    1e-258, 1e-257, 1e-256, 1e-255, 1e-254, 1e-253, 1e-252, 1e-251, 1e-250, 1e-249,
    1e-248, 1e-247, 1e-246, 1e-245, 1e-244, 1e-243, 1e-242, 1e-241, 1e-240, 1e-239,
    1e-238, 1e-237, 1e-236, 1e-235, 1e-234, 1e-233, 1e-232, 1e-231, 1e-230, 1e-229,
    1e-228, 1e-227, 1e-226, 1e-225, 1e-224, 1e-223, 1e-222, 1e-221, 1e-220, 1e-219,
    1e-218, 1e-217, 1e-216, 1e-215, 1e-214, 1e-213, 1e-212, 1e-211, 1e-210, 1e-209,
    1e-208, 1e-207, 1e-206, 1e-205, 1e-204, 1e-203, 1e-202, 1e-201, 1e-200, 1e-199,
    1e-198, 1e-197, 1e-196, 1e-195, 1e-194, 1e-193, 1e-192, 1e-191, 1e-190, 1e-189,
    1e-188, 1e-187, 1e-186, 1e-185, 1e-184, 1e-183, 1e-182, 1e-181, 1e-180, 1e-179,
    1e-178, 1e-177, 1e-176, 1e-175, 1e-174, 1e-173, 1e-172, 1e-171, 1e-170, 1e-169,
    1e-168, 1e-167, 1e-166, 1e-165, 1e-164, 1e-163, 1e-162, 1e-161, 1e-160, 1e-159,
    1e-158, 1e-157, 1e-156, 1e-155, 1e-154, 1e-153, 1e-152, 1e-151, 1e-150, 1e-149,
    1e-148, 1e-147, 1e-146, 1e-145, 1e-144, 1e-143, 1e-142, 1e-141, 1e-140, 1e-139,
    1e-138, 1e-137, 1e-136, 1e-135, 1e-134, 1e-133, 1e-132, 1e-131, 1e-130, 1e-129,
    1e-128, 1e-127, 1e-126, 1e-125, 1e-124, 1e-123, 1e-122, 1e-121, 1e-120, 1e-119,
    1e-118, 1e-117, 1e-116, 1e-115, 1e-114, 1e-113, 1e-112, 1e-111, 1e-110, 1e-109,
    1e-108, 1e-107, 1e-106, 1e-105, 1e-104, 1e-103, 1e-102, 1e-101, 1e-100, 1e-99,
    1e-98, 1e-97, 1e-96, 1e-95, 1e-94, 1e-93, 1e-92, 1e-91, 1e-90, 1e-89,
    1e-88, 1e-87, 1e-86, 1e-85, 1e-84, 1e-83, 1e-82, 1e-81, 1e-80, 1e-79,
    1e-78, 1e-77, 1e-76, 1e-75, 1e-74, 1e-73, 1e-72, 1e-71, 1e-70, 1e-69,
    1e-68, 1e-67, 1e-66, 1e-65, 1e-64, 1e-63, 1e-62, 1e-61, 1e-60, 1e-59,
    1e-58, 1e-57, 1e-56, 1e-55, 1e-54, 1e-53, 1e-52, 1e-51, 1e-50, 1e-49,
    1e-48, 1e-47, 1e-46, 1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39,
    1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29,
    1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19,
    1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,
    1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
    1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
    1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31,
    1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41,
    1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51,
    1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61,
    1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69, 1e70, 1e71,
    1e72, 1e73, 1e74, 1e75, 1e76, 1e77, 1e78, 1e79, 1e80, 1e81,
    1e82, 1e83, 1e84, 1e85, 1e86, 1e87, 1e88, 1e89, 1e90, 1e91,
    1e92, 1e93, 1e94, 1e95, 1e96, 1e97, 1e98, 1e99, 1e100, 1e101,
    1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111,
    1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119, 1e120, 1e121,
    1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130, 1e131,
    1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141,
    1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151,
    1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159, 1e160, 1e161,
    1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171,
    1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179, 1e180, 1e181,
    1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191,
    1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201,
    1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209, 1e210, 1e211,
    1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221,
    1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231,
    1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239, 1e240, 1e241,
    1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251,
    1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259, 1e260, 1e261,
    1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271,
    1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281,
    1e282, 1e283, 1e284, 1e285, 1e286, 1e287, 1e288, 1e289, 1e290, 1e291,
    1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299, 1e300, 1e301,
    1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};
// clang-format on

double Pow10(int exponent) {
    if (exponent > 308) return __builtin_huge_val();
    if (exponent < -308) return 0.0;  // only reached after the scaling in DecimalToDouble
    return PowersOfTen[exponent + 308];
}

// The reference reader's conversion: fast, not always the nearest double, and kept because the
// same text must give the same number whichever reader read it.
double DecimalToDouble(std::uint64_t mantissa, std::int32_t exponent, bool negative) {
    double x = static_cast<double>(mantissa);
    if (negative) x = -x;
    if (exponent < -305) {
        x *= 1e-305;
        exponent += 305;
    }
    if (exponent >= -22 && exponent < 0) return x / Pow10(-exponent);
    return x * Pow10(exponent);
}

// The length of a well-formed UTF-8 sequence at p (overlong forms, surrogates and code points
// above U+10FFFF refused), 0 when there is none before end.
std::size_t Utf8Length(const char* p, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const auto follows = [&](std::size_t i) { return (byte(i) & 0xC0U) == 0x80U; };
    const unsigned char lead = byte(0);
    const std::size_t left = static_cast<std::size_t>(end - p);
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return left >= 2 && follows(1) ? 2 : 0;
    if (lead < 0xF0) {
        if (left < 3) return 0;
        const unsigned char second = byte(1);
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return second >= low && second <= high && follows(2) ? 3 : 0;
    }
    if (lead < 0xF5) {
        if (left < 4) return 0;
        const unsigned char second = byte(1);
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return second >= low && second <= high && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

int HexDigit(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= '0' && u <= '9') return u - '0';
    u &= static_cast<unsigned char>(~0x20U);
    if (u >= 'A' && u <= 'F') return 10 + u - 'A';
    return -1;
}

void AppendUtf8(std::string& to, std::uint32_t cp) {
    char bytes[4];
    std::size_t size;
    if (cp < 0x80) {
        bytes[0] = static_cast<char>(cp);
        size = 1;
    } else if (cp < 0x800) {
        bytes[0] = static_cast<char>((cp >> 6) | 0xC0);
        bytes[1] = static_cast<char>((cp & 0x3F) | 0x80);
        size = 2;
    } else if (cp < 0x10000) {
        bytes[0] = static_cast<char>((cp >> 12) | 0xE0);
        bytes[1] = static_cast<char>(((cp >> 6) & 0x3F) | 0x80);
        bytes[2] = static_cast<char>((cp & 0x3F) | 0x80);
        size = 3;
    } else {
        bytes[0] = static_cast<char>((cp >> 18) | 0xF0);
        bytes[1] = static_cast<char>(((cp >> 12) & 0x3F) | 0x80);
        bytes[2] = static_cast<char>(((cp >> 6) & 0x3F) | 0x80);
        bytes[3] = static_cast<char>((cp & 0x3F) | 0x80);
        size = 4;
    }
    to.append(bytes, size);
}

// The first byte from p that is a quote, a backslash, a control or not ASCII: at the text's end
// at the latest, where the padding's zero bytes (controls) start. Reads 16 bytes at a time, which
// the padding allows from any position up to the end.
const char* FindSpecial(const char* p) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    for (;;) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A signed compare below the space finds the controls and every byte from 0x80 at once.
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                         _mm_cmplt_epi8(bytes, space));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#else
    for (;; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) return p;
    }
#endif
}

// Growable scratch for the children of the containers still open: slots are added at the end
// and filled in place, so adding costs a compare; what they hold is trivially copyable. The first
// `Inline` slots are the reader's own, so a document of few open children takes no heap for them.
template <class T, std::size_t Inline>
class Pending {
public:
    Pending() = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    // A slot at the end, to be filled in place before the next is added. The end and the limit are
    // held as positions: adding is a compare and a step, with no index to scale.
    T& Add() {
        if (end_ == limit_) [[unlikely]]
            Grow();
        return *end_++;
    }
    T* At(std::size_t index) { return data_ + index; }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - data_); }
    void Shrink(std::size_t size) { end_ = data_ + size; }

private:
    void Grow() {
        const std::size_t size = Size();
        const std::size_t capacity = static_cast<std::size_t>(limit_ - data_) * 2;
        auto data = std::make_unique_for_overwrite<T[]>(capacity);
        std::memcpy(static_cast<void*>(data.get()), data_, sizeof(T) * size);
        heap_ = std::move(data);
        data_ = heap_.get();
        end_ = data_ + size;
        limit_ = data_ + capacity;
    }

    // Raw bytes: each slot is filled before it is read, so the reader need not clear
    // thousands of bytes it may never use.
    alignas(T) std::byte inline_[sizeof(T) * Inline];
    std::unique_ptr<T[]> heap_;
    T* data_ = reinterpret_cast<T*>(inline_);
    T* end_ = data_;
    T* limit_ = data_ + Inline;
};

// Every Read* step takes the position of its first byte and returns the position after what it
// read, or null when the text is not JSON there. Positions are locals, not members, so the
// compiler keeps them in registers across the arena's stores.
//
// The text read is the document's own copy, followed by TextPadding zero bytes. A zero byte is
// no token, no blank, no digit and a control inside a string, so every step stops on the end as
// it stops on any other wrong byte, and the end is told apart only after a step has stopped.
// In a small document texts and keys written without escapes stay in the copy, which the tree
// points into; a large one copies them into its arena and lets the copy go after the reading,
// so that it holds no more than its tree (InPlaceLimit).
class Reader {
public:
    // `json` is followed by TextPadding zero bytes that live as long as the reading, or as long as
    // the document when `inPlace`.
    Reader(std::string_view json, Document& doc, bool inPlace)
        : begin_(json.data()), end_(json.data() + json.size()), doc_(doc), inPlace_(inPlace) {}

    bool ReadDocument() {
        const char* p = SkipSpace(begin_);
        if (p == end_) return false;
        p = ReadValue(p, doc_.root);
        return p != nullptr && SkipSpace(p) == end_;
    }

private:
    // The last object closed at a depth: rows of one table repeat its keys in its order, so the
    // next object's keys are first compared with it, and hashed only when that fails.
    struct Shape {
        const Member* members = nullptr;
        std::uint32_t count = 0;
        // Bit i: the key at position i was written without escapes, so the same bytes followed by
        // a quote are that key and need no scan (the first 64 positions).
        std::uint64_t plain = 0;
    };

    // The padding's zero bytes are no blank: the scan stops at the end without a test for it.
    static const char* SkipSpace(const char* p) {
        while (static_cast<unsigned char>(*p) <= ' ') {
            const char c = *p;
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
            ++p;
        }
        return p;
    }

    // Whether the key's text and its closing quote stand at p. A key under 32 bytes compares in
    // two 16-byte loads a side: p lies in the padded copy, and every key the reader holds is
    // followed by its quote and at least 32 more bytes (the copy's, or those ReadKey gives an
    // escaped key's text).
    bool Written(const char* p, const Key* key) const {
        const std::uint32_t size = key->size;
#if defined(__SSE2__)
        if (size < 32) [[likely]] {
            const auto same = [](const char* a, const char* b) {
                return static_cast<std::uint32_t>(
                    _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)),
                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)))));
            };
            const std::uint32_t equal = same(p, key->text) | same(p + 16, key->text + 16) << 16;
            const std::uint32_t wanted = (2U << size) - 1;  // the key's bytes and the quote after them
            return (equal & wanted) == wanted;
        }
#endif
        return static_cast<std::size_t>(end_ - p) > size && p[size] == '"' && SameText(p, key->text, size);
    }

    // A container's value into its slot, field by field as it was written: one wide copy of
    // narrower stores just made would wait for them to reach the cache.
    static void Place(Value& to, const Value& from) {
        to.kind = from.kind;
        to.size = from.size;
        to.unsignedInteger = from.unsignedInteger;
    }

    // p is before end.
    const char* ReadValue(const char* p, Value& out) {
        if (*p == '{') return ReadObject(p, out);
        if (*p == '[') return ReadArray(p, out);
        return ReadScalar(p, out);
    }

    // Anything but a container; p is before end. Scalars are read straight into their slot of the
    // pending children (a container's value is only known once it ends, and its children may move
    // the slots).
    [[gnu::always_inline]] const char* ReadScalar(const char* p, Value& out) {
        // Numbers and texts are nearly every scalar: two compares before the table of the rest.
        if (IsDigit(*p)) return ReadNumber(p, out);
        if (*p == '"') return ReadString(p + 1, out);
        switch (*p) {
            case '"':
                return ReadString(p + 1, out);
            case 't':
                return ReadLiteral(p, "true", 4, Kind::Bool, true, out);
            case 'f':
                return ReadLiteral(p, "false", 5, Kind::Bool, false, out);
            case 'n':
                return ReadLiteral(p, "null", 4, Kind::Null, false, out);
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return ReadNumber(p, out);
            default:
                return nullptr;
        }
    }

    [[gnu::always_inline]] const char* ReadLiteral(const char* p, const char* word, std::size_t size,
                                                   Kind kind, bool flag, Value& out) {
        // The padding's zero bytes match no letter: no test of the end.
        if (std::memcmp(p, word, size) != 0) return nullptr;
        out.kind = kind;
        out.size = 0;
        if (kind == Kind::Bool)
            out.flag = flag;
        else
            out.integer = 0;
        return p + size;
    }

    const char* ReadObject(const char* p, Value& out) {
        if (depth_ == MaxDepth) return nullptr;
        ++depth_;
        const Shape shape = shapes_[depth_];
        const std::size_t start = members_.Size();
        // Bit i of the plain mask for the member at position i: shifted along, gone after 64.
        std::uint64_t bit = 1;
        const std::uint32_t known = std::min<std::uint32_t>(shape.count, 64);  // positions with a plain bit
        std::uint32_t next = 0;  // the shape's position the next key is expected at
        bool predicted = true;   // every key so far was the shape's, at rising positions
        std::uint64_t plain = 0;
        std::uint64_t keys = 0;  // the object's key mask
        p = SkipSpace(p + 1);
        if (*p != '}') {
            for (;;) {
                if (*p != '"') return nullptr;
                ++p;
                const Key* key = nullptr;
                // The expected key, or the one after it: rows may leave out an optional key.
                const auto written = [&](std::uint32_t at) {
                    const Key* candidate = shape.members[at].key;
                    if ((shape.plain >> at & 1U) == 0 || !Written(p, candidate)) return false;
                    key = candidate;
                    next = at + 1;
                    p += candidate->size + 1;
                    plain |= bit;
                    return true;
                };
                if (next < known && !written(next) && next + 1 < known) written(next + 1);
                if (key == nullptr) {
                    bool escaped = false;
                    p = ReadKey(p, next < shape.count ? shape.members[next].key : nullptr, key, escaped);
                    if (p == nullptr) return nullptr;
                    if (!escaped) plain |= bit;
                    std::uint32_t at = next;
                    while (at < shape.count && shape.members[at].key != key) ++at;
                    if (at < shape.count)
                        next = at + 1;
                    else
                        predicted = false;  // a key the shape does not have (where it stays)
                }
                keys |= KeyBit(key);
                // Compact text has no blanks between tokens: the next byte is tested before any skip.
                if (*p != ':') {
                    p = SkipSpace(p);
                    if (*p != ':') return nullptr;
                }
                ++p;
                if (static_cast<unsigned char>(*p) <= ' ') p = SkipSpace(p);
                if (*p == '{' || *p == '[') {
                    Value value;
                    p = ReadValue(p, value);
                    if (p == nullptr) return nullptr;
                    Member& member = members_.Add();
                    member.key = key;
                    Place(member.value, value);
                } else {
                    Member& member = members_.Add();
                    member.key = key;
                    p = ReadScalar(p, member.value);
                    if (p == nullptr) return nullptr;
                }
                bit <<= 1;
                if (static_cast<unsigned char>(*p) <= ' ') p = SkipSpace(p);
                if (*p == ',') {
                    ++p;
                    if (static_cast<unsigned char>(*p) <= ' ') p = SkipSpace(p);
                    continue;
                }
                if (*p == '}') break;
                return nullptr;
            }
        }
        Member* members = members_.At(start);
        std::size_t count = members_.Size() - start;
        // The shape's keys are all different, so keys that all matched it need no merging.
        const std::size_t read = count;
        if (!predicted) count = MergeDuplicates(members, count, ++doc_.merged);
        out.kind = Kind::Object;
        out.size = static_cast<std::uint32_t>(count);
        out.members = doc_.arena.CopyMembers(members, count, keys);
        members_.Shrink(start);
        // Merging moved members away from what the bits say.
        if (count > 0)
            shapes_[depth_] = {out.members, static_cast<std::uint32_t>(count), count == read ? plain : 0};
        --depth_;
        return p + 1;
    }

    const char* ReadArray(const char* p, Value& out) {
        if (depth_ == MaxDepth) return nullptr;
        ++depth_;
        const std::size_t start = elements_.Size();
        p = SkipSpace(p + 1);
        if (*p != ']') {
            for (;;) {
                if (*p == '{' || *p == '[') {
                    Value element;
                    p = ReadValue(p, element);
                    if (p == nullptr) return nullptr;
                    Place(elements_.Add(), element);
                } else {
                    p = ReadScalar(p, elements_.Add());
                    if (p == nullptr) return nullptr;
                }
                if (static_cast<unsigned char>(*p) <= ' ') p = SkipSpace(p);
                if (*p == ',') {
                    ++p;
                    if (static_cast<unsigned char>(*p) <= ' ') p = SkipSpace(p);
                    continue;
                }
                if (*p == ']') break;
                return nullptr;
            }
        }
        const std::size_t count = elements_.Size() - start;
        out.kind = Kind::Array;
        out.size = static_cast<std::uint32_t>(count);
        out.elements = doc_.arena.CopyAll(elements_.At(start), count);
        elements_.Shrink(start);
        --depth_;
        return p + 1;
    }

    // From p (after the opening quote) to the first byte that is no plain text of a string: a
    // quote, a backslash, a control or end; null when a byte from 0x80 starts no UTF-8 sequence.
    const char* ScanText(const char* p) const {
        for (;;) {
            p = FindSpecial(p);
            if (static_cast<unsigned char>(*p) < 0x80) return p;
            do {
                const std::size_t length = Utf8Length(p, end_);
                if (length == 0) return nullptr;
                p += length;
            } while (static_cast<unsigned char>(*p) >= 0x80);
        }
    }

    // A text without escapes stays where it is written, in the document's copy.
    [[gnu::always_inline]] const char* ReadString(const char* p, Value& out) {
        const char* stop = ScanText(p);
        if (stop == nullptr) return nullptr;
        out.kind = Kind::String;
        if (*stop == '"') [[likely]] {
            out.size = static_cast<std::uint32_t>(stop - p);
            out.text = inPlace_ ? p : CopyText({p, out.size});
            return stop + 1;
        }
        if (stop == end_) return nullptr;
        stop = ReadEscaped(p, stop);
        if (stop == nullptr) return nullptr;
        out.size = static_cast<std::uint32_t>(scratch_.size());
        out.text = doc_.arena.Copy(scratch_);
        return stop;
    }

    const char* ReadKey(const char* p, const Key* predicted, const Key*& key, bool& escaped) {
        const char* stop = ScanText(p);
        if (stop == nullptr) return nullptr;
        if (*stop == '"') [[likely]] {
            const auto size = static_cast<std::size_t>(stop - p);
            if (predicted != nullptr && predicted->size == size && SameText(predicted->text, p, size)) {
                key = predicted;
            } else {
                key = inPlace_ ? doc_.keys.InternInPlace({p, size}, doc_.arena) : InternQuoted({p, size});
            }
            return stop + 1;
        }
        if (stop == end_) return nullptr;
        escaped = true;
        stop = ReadEscaped(p, stop);
        if (stop == nullptr) return nullptr;
        key = InternEscaped();
        return stop;
    }

    // The key decoded into scratch_, kept in the arena as Written reads keys.
    const Key* InternEscaped() { return InternQuoted(scratch_); }

    // A large document's texts and keys, and every escaped key: out of line, off the small
    // documents' path.
    [[gnu::noinline]] const char* CopyText(std::string_view text) { return doc_.arena.Copy(text); }
    [[gnu::noinline]] const Key* InternQuoted(std::string_view text) {
        return doc_.keys.InternQuoted(text, doc_.arena);
    }

    // A text with escapes, decoded into scratch_: start is after the opening quote, p at the first
    // byte ScanText stopped on. Returns the position after the closing quote.
    [[gnu::noinline]] const char* ReadEscaped(const char* start, const char* p) {
        scratch_.assign(start, p);
        for (;;) {
            if (p == end_) return nullptr;
            const char c = *p;
            if (c == '"') return p + 1;
            if (c != '\\') return nullptr;  // a control
            if (++p == end_) return nullptr;
            switch (*p++) {
                case '"':
                    scratch_ += '"';
                    break;
                case '\\':
                    scratch_ += '\\';
                    break;
                case '/':
                    scratch_ += '/';
                    break;
                case 'b':
                    scratch_ += '\b';
                    break;
                case 'f':
                    scratch_ += '\f';
                    break;
                case 'n':
                    scratch_ += '\n';
                    break;
                case 'r':
                    scratch_ += '\r';
                    break;
                case 't':
                    scratch_ += '\t';
                    break;
                case 'u': {
                    const int first = ReadHex4(p);
                    if (first < 0) return nullptr;
                    p += 4;
                    auto cp = static_cast<std::uint32_t>(first);
                    if (cp >= 0xD800 && cp <= 0xDFFF) {
                        // A leading surrogate must be followed by the escape of a trailing one.
                        if (cp > 0xDBFF || end_ - p < 6 || p[0] != '\\' || p[1] != 'u') return nullptr;
                        const int second = ReadHex4(p + 2);
                        if (second < 0xDC00 || second > 0xDFFF) return nullptr;
                        p += 6;
                        cp = ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(second) - 0xDC00) + 0x10000;
                    }
                    AppendUtf8(scratch_, cp);
                    break;
                }
                default:
                    return nullptr;
            }
            const char* stop = ScanText(p);
            if (stop == nullptr) return nullptr;
            scratch_.append(p, stop);
            p = stop;
        }
    }

    // Four hex digits at p, or -1.
    int ReadHex4(const char* p) const {
        if (end_ - p < 4) return -1;
        const int d0 = HexDigit(p[0]), d1 = HexDigit(p[1]), d2 = HexDigit(p[2]), d3 = HexDigit(p[3]);
        if ((d0 | d1 | d2 | d3) < 0) return -1;
        return (d0 << 12) | (d1 << 8) | (d2 << 4) | d3;
    }

    // Most numbers are short integers, which both of the reference's paths (see ReadAnyNumber)
    // read alike: up to 15 digits not followed by a point, an exponent or another digit.
    // The padding's zero bytes end every run of digits: no test of the end.
    [[gnu::always_inline]] const char* ReadNumber(const char* p, Value& out) {
        const bool negative = *p == '-';
        const char* q = negative ? p + 1 : p;
        if (*q == '0') {
            ++q;
            if (!GoesOn(*q) || IsDigit(*q)) return Integer(0, q, out);
        } else if (IsDigit(*q)) {
            std::uint64_t value = static_cast<std::uint64_t>(*q++ - '0');
            for (const char* limit = q + 14; q != limit && IsDigit(*q); ++q)
                value = value * 10 + static_cast<std::uint64_t>(*q - '0');
            if (!GoesOn(*q)) {
                const auto signedValue = static_cast<std::int64_t>(value);
                return Integer(negative ? -signedValue : signedValue, q, out);
            }
        }
        return ReadAnyNumber(p, out);
    }

    // Numbers as the reference reader reads them, both of its paths: with at least 33 bytes left
    // after the sign it takes up to 16 digits at once and a fraction's digits while the whole
    // stays within 18 digits; nearer the end it goes digit by digit and keeps a fraction's digits
    // while the mantissa is at most 2^53 - 1. Integers come out the same either way: int64 when
    // they fit, uint64 above INT64_MAX up to UINT64_MAX, a double beyond. The mantissa, the
    // decimal exponent and the conversion are the reference's, so a text gives the same double.
    [[gnu::noinline]] const char* ReadAnyNumber(const char* p, Value& out) {
        const char* const end = end_;
        const bool negative = *p == '-';
        const char* cs = negative ? p + 1 : p;
        std::uint64_t mantissa = 0;
        std::int32_t bias = 0;
        std::int32_t exponent = 0;
        bool negativeExponent = false;
        char c = 0;

        if (end - cs >= 16 + 1 + 16) {
            int integerDigits;
            if (*cs != '0') {
                integerDigits = CountDigits(cs);
                if (integerDigits == 0) return nullptr;  // a sign without a digit
                mantissa = ParseDigits(0, cs, integerDigits);
                cs += integerDigits;
                if (integerDigits == 16) goto integer;
            } else {
                integerDigits = 0;
                ++cs;
            }
            c = *cs;
            if (c != '.') {
                if ((c | 32) == 'e') {
                    ++cs;
                    goto exponentSign;
                }
                if (negative) mantissa = ~mantissa + 1;
                return Integer(static_cast<std::int64_t>(mantissa), cs, out);
            }
            ++cs;
            const int fractionDigits = CountDigits(cs);
            if (fractionDigits == 0) return nullptr;
            if (integerDigits + fractionDigits >= 19) goto firstFractionDigit;
            mantissa = ParseDigits(mantissa, cs, fractionDigits);
            bias -= fractionDigits;
            cs += fractionDigits;
            c = *cs;
            if ((c | 32) == 'e') {
                ++cs;
                goto exponentSign;
            }
            if (IsDigit(c)) goto fraction;
            goto finishDouble;
        }

        // The first digit.
        if (cs == end) return nullptr;
        c = *cs;
        if (c >= '1' && c <= '9') {
            ++cs;
            mantissa = static_cast<std::uint64_t>(c - '0');
        } else if (c == '0') {
            ++cs;
            goto afterInteger;
        } else {
            return nullptr;
        }

    integer:
        // Significant digits left of the point, while they fit the integer kinds.
        for (;;) {
            if (cs == end) goto finishInteger;
            c = *cs;
            if (!IsDigit(c)) goto afterInteger;
            ++cs;
            if (negative
                    ? (mantissa > 922337203685477580ULL || (mantissa == 922337203685477580ULL && c > '8'))
                    : (mantissa > 1844674407370955161ULL || (mantissa == 1844674407370955161ULL && c > '5')))
                break;
            mantissa = 10 * mantissa + static_cast<std::uint64_t>(c - '0');
        }
        ++bias;
        // Digits left of the point beyond those: each only scales.
        for (;;) {
            if (cs == end) goto finishDouble;
            c = *cs;
            if (IsDigit(c)) {
                ++cs;
                ++bias;
            } else if (c == '.') {
                ++cs;
                break;
            } else if ((c | 32) == 'e') {
                ++cs;
                goto exponentSign;
            } else {
                goto finishDouble;
            }
        }
        if (cs == end || !IsDigit(*cs)) return nullptr;
        ++cs;
    ignoredFraction:
        for (;;) {
            if (cs == end) goto finishDouble;
            c = *cs;
            if (IsDigit(c)) {
                ++cs;
            } else if ((c | 32) == 'e') {
                ++cs;
                goto exponentSign;
            } else {
                goto finishDouble;
            }
        }

    afterInteger:
        if (cs == end) goto finishInteger;
        c = *cs;
        if (c == '.') {
            ++cs;
        } else if ((c | 32) == 'e') {
            ++cs;
            goto exponentSign;
        } else {
            goto finishInteger;
        }

    firstFractionDigit:
        if (cs == end || !IsDigit(*cs)) return nullptr;
    fraction:
        for (;;) {
            if (cs == end) goto finishDouble;
            c = *cs;
            if (IsDigit(c)) {
                ++cs;
                if (mantissa > 9007199254740991ULL) goto ignoredFraction;  // 2^53 - 1
                --bias;
                mantissa = 10 * mantissa + static_cast<std::uint64_t>(c - '0');
            } else if ((c | 32) == 'e') {
                ++cs;
                goto exponentSign;
            } else {
                goto finishDouble;
            }
        }

    exponentSign:
        if (cs == end) return nullptr;
        if (*cs == '+') {
            ++cs;
        } else if (*cs == '-') {
            ++cs;
            negativeExponent = true;
        }
        if (cs == end || !IsDigit(*cs)) return nullptr;
        exponent = *cs++ - '0';
        while (cs != end && IsDigit(*cs)) {
            c = *cs;
            if (exponent > 214748364 || (exponent == 214748364 && c > '7')) return nullptr;  // INT_MAX
            ++cs;
            exponent = 10 * exponent + (c - '0');
        }
        if (negativeExponent ? bias < INT_MIN + exponent : bias > INT_MAX - exponent) return nullptr;
        goto finishDouble;

    finishInteger:
        if (negative) return Integer(static_cast<std::int64_t>(~mantissa + 1), cs, out);
        if (mantissa <= static_cast<std::uint64_t>(INT64_MAX))
            return Integer(static_cast<std::int64_t>(mantissa), cs, out);
        out.kind = Kind::UInt64;
        out.size = 0;
        out.unsignedInteger = mantissa;
        return cs;

    finishDouble:
        out.kind = Kind::Double;
        out.size = 0;
        out.real = DecimalToDouble(mantissa, bias + (negativeExponent ? -exponent : exponent), negative);
        return cs;
    }

    static const char* Integer(std::int64_t value, const char* after, Value& out) {
        out.kind = Kind::Int64;
        out.size = 0;
        out.integer = value;
        return after;
    }

    // Leading digits at p, at most 16 (the caller knows 16 bytes are there).
    static int CountDigits(const char* p) {
        int count = 0;
        while (count < 16 && IsDigit(p[count])) ++count;
        return count;
    }

    static std::uint64_t ParseDigits(std::uint64_t value, const char* p, int count) {
        for (int i = 0; i < count; ++i) value = value * 10 + static_cast<std::uint64_t>(p[i] - '0');
        return value;
    }

    const char* const begin_;
    const char* const end_;
    Document& doc_;
    const bool inPlace_;
    Pending<Member, 256> members_;
    Pending<Value, 256> elements_;
    int depth_ = 0;
    Shape shapes_[MaxDepth + 1];
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Document> Read(std::string_view json) {
    auto doc = std::make_unique<Document>(json.size());
    const std::size_t size = json.size();
    doc->text = std::make_unique_for_overwrite<char[]>(size + TextPadding);
    char* const text = doc->text.get();
    if (size > 0) std::memcpy(text, json.data(), size);
    std::memset(text + size, 0, TextPadding);
    const bool inPlace = size <= InPlaceLimit;
    Reader reader({text, size}, *doc, inPlace);
    if (!reader.ReadDocument()) return nullptr;
    if (!inPlace) doc->text.reset();
    return doc;
}

}  // namespace Dravo::Json::detail
