#pragma once

#include <cstdint>

namespace Dravo::Utilities::Extends {

struct LayerMaskExtends {
    // Whether the bit of the layer (taken mod 32) is set in the mask.
    static bool Contains(std::int32_t self, std::int32_t layer) {
        const std::uint32_t mask = static_cast<std::uint32_t>(self);
        return (mask | (std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31U))) == mask;
    }
};

}  // namespace Dravo::Utilities::Extends
