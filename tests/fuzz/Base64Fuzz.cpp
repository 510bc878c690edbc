// Base64 over any text: Decode raises only lang::FormatException; what it gives encodes to a text
// that decodes to the same bytes; and any bytes (the input itself) encode and decode unchanged.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "platform/lang/Base64.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr const char* kReader = "Base64";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::vector<std::uint8_t> bytes(data, data + size);
        const std::string encoded = lang::Base64::Encode(bytes);
        QX_FUZZ_EXPECT(kReader, encoded.size() == (size + 2) / 3 * 4);
        QX_FUZZ_EXPECT(kReader, lang::Base64::Decode(encoded) == bytes);

        std::vector<std::uint8_t> decoded;
        try {
            decoded = lang::Base64::Decode(qx::fuzz::Text(data, size));
        } catch (const lang::FormatException&) {
            return 0;
        }
        QX_FUZZ_EXPECT(kReader, size % 4 == 0);
        QX_FUZZ_EXPECT(kReader, lang::Base64::Decode(lang::Base64::Encode(decoded)) == decoded);
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
