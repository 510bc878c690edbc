/*
 * Reads shader parameters from three maps, one per kind, so a name written only as a float still
 * gives the default as a colour.
 */
#include "platform/ui/rendering/Material.h"

namespace ui {

float Material::GetFloat(std::string_view property) const {
    // Uses find because operator[] would add the missing name and make HasProperty report it as
    // written.
    const auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

engine::Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it != colors_.end() ? it->second : engine::Color::clear();
}

bool Material::HasProperty(std::string_view property) const {
    return floats_.contains(property) || textures_.contains(property) || colors_.contains(property);
}

}  // namespace ui
