#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// The project's layer names, as the content defines them: the built-in ones ("Default" 0,
// "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and the user layers (8 to 31) that
// content names with SetLayerName. Process-wide, like the project settings it stands for.
class LayerMask {
public:
    // -1 for a name no layer has.
    static std::int32_t NameToLayer(std::string_view name);
    // Empty for a layer without a name or outside 0..31.
    static std::string LayerToName(std::int32_t layer);
    // Names a user layer; built-in layers and numbers outside 8..31 are refused (false).
    static bool SetLayerName(std::int32_t layer, std::string name);
    // The mask of the named layers that exist.
    template <class... Names>
    static std::int32_t GetMask(Names... names) {
        std::uint32_t mask = 0;
        for (std::string_view name : {std::string_view(names)...})
            if (const std::int32_t layer = NameToLayer(name); layer >= 0) mask |= std::uint32_t{1} << layer;
        return static_cast<std::int32_t>(mask);
    }
};

}  // namespace ui
