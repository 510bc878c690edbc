#pragma once

#include <string>
#include <string_view>

#include "game/data/facade/NuvelaData.h"

namespace DravoExtarnal::Purchase {

// The purchase messages' one way into the language table.
struct Utilities {
    // The localised text of `key`.
    static std::string SetText(std::string_view key) {
        return Selvora::Scripts::Utility::NuvelaData::LocalizeText(key);
    }
};

}  // namespace DravoExtarnal::Purchase
