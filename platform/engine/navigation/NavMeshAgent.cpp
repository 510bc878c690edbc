/*
 * Builds a straight path of at most two corners from NavMesh's area lookups: the box holding the
 * agent decides whether the target is reached, approached or out of the question.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/objects/Transform.h"

namespace engine {

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    const NavMesh& mesh = NavMesh::Current();
    const Vector3 start = transform().position();
    // Cleared before the first return, so a reused path never keeps old corners, even when the
    // result is invalid.
    path.corners.clear();
    const std::int32_t area = mesh.AreaHolding(start);
    if (area < 0) {
        path.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    path.corners.push_back(start);
    if (mesh.AreaHolding(target) == area) {
        path.status = NavMeshPathStatus::PathComplete;
        path.corners.push_back(target);
        return true;
    }
    path.status = NavMeshPathStatus::PathPartial;
    path.corners.push_back(mesh.NearestInArea(area, target));
    return true;
}

}  // namespace engine
