#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Network::Response {

// One 3D part of a costume: its mesh and materials, under the category the dress index keys it by.
class Costume {
public:
    // A null element of "MaterialPaths" stays a missing text in its place.
    using MaterialPathList = std::vector<std::optional<std::string>>;

    // Reads the entry's value: an object whose "AvatarID" (a JSON integer within 32 bits),
    // "MeshPath" (a text or null) and "MaterialPaths" (an array of texts or nulls) are taken in
    // the object's order, other keys skipped. Any other type fails, an id out of the 32-bit range
    // too: its low bits would name another costume.
    Costume(std::string category, const Dravo::Json::JsonNode& value);

    // The entry's key; the dress-up takes the part kind from the text before its first "/".
    const std::string& Category() const { return category_; }
    // 0 when the entry has none.
    std::int32_t avatarID() const { return avatarID_; }
    // None when the entry has none.
    const std::optional<std::string>& meshPath() const { return meshPath_; }
    const std::optional<MaterialPathList>& materialPaths() const { return materialPaths_; }
    // The mesh and its materials as one pair.
    std::pair<std::optional<std::string>, std::optional<MaterialPathList>> MeshMaterials() const {
        return {meshPath_, materialPaths_};
    }

private:
    std::string category_;
    std::int32_t avatarID_ = 0;
    std::optional<std::string> meshPath_;
    std::optional<MaterialPathList> materialPaths_;
};

}  // namespace Selvora::VxModule::Network::Response
