#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace engine {

struct ColorUtility {
    ColorUtility() = delete;

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); none for anything
    // else. A colour without alpha is opaque.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
};

}  // namespace engine
