#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"
#include "platform/ui/rendering/Texture.h"

namespace ui {

// Named shader parameters, written where a renderer would read them. Reading a property never
// written gives the type's default (0, no texture, clear), as a shader without it would see.
class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
        textures_[std::string(property)] = std::move(texture);
    }
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetColor(std::string_view property, engine::Color color) { colors_[std::string(property)] = color; }
    engine::Color GetColor(std::string_view property) const;
    // Whether any of the three kinds was written under that name.
    bool HasProperty(std::string_view property) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, engine::Color, std::less<>> colors_;
};

}  // namespace ui
