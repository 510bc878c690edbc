/*
 * Turns one keyed JSON object into a costume part in a single pass over its members, each
 * recognised key filling its own field.
 */
#include "game/server/response/Costume.h"

#include "framework/core/extends/ObjectExtends.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Response {

using Dravo::Json::JsonNode;

Costume::Costume(std::string category, const JsonNode& value) : category_(std::move(category)) {
    std::optional<JsonNode::Dictionary> members = value.Get<std::optional<JsonNode::Dictionary>>();
    // A null value fails, while an empty object passes and leaves the id 0 and both optionals
    // unset.
    if (!members) throw lang::NullReferenceException();
    for (const auto& [key, member] : *members) {
        if (key == "AvatarID") {
            // Narrowed with the range test: the low bits of an id out of range name another costume.
            avatarID_ = Dravo::Utilities::Extends::ObjectExtends::ToInt(member.Get<std::int64_t>());
        } else if (key == "MeshPath") {
            meshPath_ = member.Get<std::optional<std::string>>();
        } else if (key == "MaterialPaths") {
            std::optional<JsonNode::List> elements = member.Get<std::optional<JsonNode::List>>();
            // A null list fails, though a null inside the list is kept: ["a", null] gives two
            // elements, the second without a text.
            if (!elements) throw lang::NullReferenceException();
            MaterialPathList paths;
            paths.reserve(elements->size());
            for (const JsonNode& element : *elements)
                paths.push_back(element.Get<std::optional<std::string>>());
            // Set only after each element has been read.
            materialPaths_ = std::move(paths);
        }
    }
}

}  // namespace Selvora::VxModule::Network::Response
