#pragma once

#include <string_view>

#include "platform/engine/objects/GameObject.h"

namespace Selvora::Scripts::Dressup {

// Binds the skeletons of the parts under a body to the body's own, so each part's mesh follows
// the body's bones and removing a part removes the bones it brought.
class BoneLinker {
public:
    BoneLinker() = delete;

    static constexpr std::string_view BoneID = "skelton";

    // `root` is the body instance. Every active "skelton" below it other than the body's own is
    // a part skeleton: its bones are renamed with the skeleton object's instance id (so later
    // parts map free of duplicates), the part's root destroys them all when it goes, and each bone
    // with a namesake in the body's skeleton is moved under that bone, keeping its world pose.
    // Throws lang::NullReferenceException when the body has no direct "skelton" child and
    // lang::ArgumentException for two objects of one name in the body's or a part's skeleton.
    static void LinkBones(engine::GameObject& root);
};

}  // namespace Selvora::Scripts::Dressup
