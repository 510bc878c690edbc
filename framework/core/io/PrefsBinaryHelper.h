#pragma once

#include <string_view>

#include "framework/core/io/IoBinary.h"

namespace Dravo::Utilities::Io {

// A payload kept as Base64 text under a key of the stored settings.
struct PrefsBinaryHelper {
    // Runs the callback, then the response, on one writer (what the response writes follows) and
    // stores the Base64 of the bytes under the key; `nowSaving` writes the stored settings to the
    // device at once. Nothing is stored when either throws.
    static void Write(std::string_view key, const WriteAction& callback, bool nowSaving,
                      const WriteAction& response = {});
    // False, without calling the callback, when nothing is stored under the key. Stored text that
    // is not Base64 throws lang::FormatException.
    static bool Read(std::string_view key, const ReadAction& callback);
};

}  // namespace Dravo::Utilities::Io
