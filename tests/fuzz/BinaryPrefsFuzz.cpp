// PrefsBinaryHelper over any stored text: no value under the key answers false without the
// callback; a text that is no Base64 raises lang::FormatException; any other is decoded and handed
// to the callback whole. What Write stores, Read hands back byte for byte.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/io/PrefsBinaryHelper.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lang/Base64.h"
#include "platform/lang/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Dravo::Utilities::Io::PrefsBinaryHelper;
constexpr const char* kReader = "PrefsBinaryHelper";
constexpr const char* kKey = "FuzzPayload";

std::vector<std::uint8_t> Rest(lang::BinaryReader& reader) { return reader.ReadBytes(1 << 30); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)qx::fuzz::QuietEngine();
    const std::string text(qx::fuzz::Text(data, size));
    try {
        engine::PlayerPrefs::DeleteKey(kKey);
        bool called = false;
        QX_FUZZ_EXPECT(kReader, !PrefsBinaryHelper::Read(kKey, [&](lang::BinaryReader&) { called = true; }));
        QX_FUZZ_EXPECT(kReader, !called);

        // The input as the stored text.
        std::optional<std::vector<std::uint8_t>> decoded;
        try {
            decoded = lang::Base64::Decode(text);
        } catch (const lang::FormatException&) {
        }
        engine::PlayerPrefs::SetString(kKey, text);
        std::optional<std::vector<std::uint8_t>> handed;
        try {
            const bool found = PrefsBinaryHelper::Read(kKey, [&](lang::BinaryReader& reader) { handed = Rest(reader); });
            QX_FUZZ_EXPECT(kReader, found && decoded && handed == decoded);
        } catch (const lang::FormatException&) {
            QX_FUZZ_EXPECT(kReader, !decoded && !handed);
        }

        // The input as the payload, the response's bytes after the callback's.
        const std::span<const std::uint8_t> payload(data, size);
        PrefsBinaryHelper::Write(
            kKey, [&](lang::BinaryWriter& writer) { writer.Write(payload); }, false,
            [&](lang::BinaryWriter& writer) { writer.Write(static_cast<std::int32_t>(size)); });
        std::vector<std::uint8_t> back;
        QX_FUZZ_EXPECT(kReader, PrefsBinaryHelper::Read(kKey, [&](lang::BinaryReader& reader) { back = Rest(reader); }));
        std::vector<std::uint8_t> expected(data, data + size);
        for (int i = 0; i < 4; ++i) expected.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        QX_FUZZ_EXPECT(kReader, back == expected);
    } catch (...) {
        qx::fuzz::Escaped(kReader, std::current_exception());
    }
    return 0;
}
