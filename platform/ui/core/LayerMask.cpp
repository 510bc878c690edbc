/*
 * Keeps 32 layer names in one table for the whole process, built on first use and searched from
 * layer 0 up, so the lowest layer wins when two share a name.
 */
#include "platform/ui/core/LayerMask.h"

#include <array>

namespace ui {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> built{};
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        return built;
    }();
    return names;
}

}  // namespace

std::int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<std::int32_t>(i);
    return -1;
}

std::string LayerMask::LayerToName(std::int32_t layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

bool LayerMask::SetLayerName(std::int32_t layer, std::string name) {
    // Layers 3, 6 and 7 are refused too, although they have no name.
    if (layer < 8 || layer > 31) return false;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace ui
