#pragma once

#include "platform/engine/navigation/NavMeshPath.h"
#include "platform/engine/objects/Component.h"

namespace engine {

// Something that walks the areas of NavMesh::Current() from its object's position. Areas do not
// join, so a path stays within the area the agent stands in.
class NavMeshAgent : public Component {
public:
    // Fills `path`: complete (agent, target) when the target lies in the agent's area; partial,
    // ending at the point of that area nearest the target, when it does not; invalid when the
    // agent stands in no area. True unless invalid.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
};

}  // namespace engine
