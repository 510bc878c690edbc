#pragma once

#include <memory>
#include <vector>

#include "platform/avatar/model/Material.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace avatar {

// A mesh deformed by bones. Its materials are an ordered list (a null entry is an empty slot);
// its bones are the objects of its model's skeleton, so they stay its bones wherever they are
// moved to.
class SkinnedMesh : public engine::Component {
public:
    std::vector<std::shared_ptr<const Material>> sharedMaterials;
    std::vector<engine::Handle<engine::GameObject>> bones;
};

}  // namespace avatar
