/*
 * Turns a JSON object into a shared, constant Material, where both fields may be missing but a
 * field of the wrong type throws.
 */
#include "platform/avatar/model/Material.h"

#include <boost/json.hpp>

#include <utility>

#include "platform/lang/Exceptions.h"

namespace avatar {

std::shared_ptr<const Material> Material::Parse(std::string fallbackName, std::string_view bytes) {
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(bytes, error);
    if (error || !root.is_object()) throw lang::FormatException("material: not a JSON object");
    // The fallback goes in first and stays unless the file has a "Name"; even an empty "Name"
    // replaces it. A missing "Color" leaves the tint empty.
    Material material{std::move(fallbackName), {}};
    const auto& fields = root.get_object();
    if (const auto* name = fields.if_contains("Name")) {
        if (!name->is_string()) throw lang::FormatException("material: \"Name\" is not a text");
        material.Name = std::string(name->get_string());
    }
    if (const auto* color = fields.if_contains("Color")) {
        if (!color->is_string()) throw lang::FormatException("material: \"Color\" is not a text");
        material.Color = std::string(color->get_string());
    }
    return std::make_shared<const Material>(std::move(material));
}

}  // namespace avatar
