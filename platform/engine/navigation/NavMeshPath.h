#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path an agent computed: its corners from the agent to where it ends, and how far it got.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;
};

}  // namespace engine
