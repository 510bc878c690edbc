#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/Template.h"

namespace avatar {

// Model templates described as a JSON tree, the file extension being ModelTemplate::Extension:
//   {"Name": ..., "Position": [x, y, z], "Rotation": [x, y, z] (Euler degrees), "Scale": [x, y, z],
//    "Active": bool, "SkinnedMesh": {"Materials": [name, ...]},
//    "ShoeDressupParams": {"BodyOffset": [x, y, z], "IsAngled": bool}, "Children": [...]}
// Every key is optional. The top node is the instance root ("Name" unused: the engine names the
// instance after the template). A skinned mesh's bones are the objects below the root's direct
// child "skelton", depth first; its materials are made once per template and shared.
struct ModelTemplate {
    static constexpr std::string_view Extension = ".model";

    // Throws lang::FormatException, saying why, for bytes that are not such a tree.
    static std::shared_ptr<const engine::Template> Parse(std::string address, std::string_view bytes);
};

}  // namespace avatar
