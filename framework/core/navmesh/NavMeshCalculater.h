#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshPath.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Utilities::NavMeshUtility {

// Queries of the running engine's walkable areas. Holds nothing.
class NavMeshCalculater {
public:
    // Where a random wander point starts from and how it is drawn.
    struct RandomNavMeshPointer {
        RandomNavMeshPointer(const engine::Transform* transform, std::int32_t retryCount, float wanderRate,
                             float minWanderDistance, float maxWanderDistance)
            : Transform(transform),
              RetryCount(retryCount),
              WanderRate(wanderRate),
              MinWanderDistance(minWanderDistance),
              MaxWanderDistance(maxWanderDistance) {}

        const engine::Transform* Transform;
        std::int32_t RetryCount;
        float WanderRate;
        float MinWanderDistance;
        float MaxWanderDistance;
    };

    // The nearest point of any area, however far.
    std::pair<bool, engine::NavMeshHit> SamplePosition(engine::Vector3 position) const;

    // Up to RetryCount draws ahead of the transform: the direction (its forward to begin with)
    // wanders by a point of the unit sphere times WanderRate at each draw, a distance is drawn
    // between the two bounds, and the point there is sampled. Answers the last sample (found, point);
    // with no retries, (false, the transform's position) without a query. Draws come from the
    // engine's random generator, the sphere point before the distance.
    std::pair<bool, engine::Vector3> RandomNavMeshPoint(const RandomNavMeshPointer& pointer) const;

    // A new path from the agent to the point; true when it reaches the point.
    std::pair<bool, engine::NavMeshPath> CalculatemNavMeshPoint(const engine::NavMeshAgent& agent,
                                                                engine::Vector3 point) const;
};

}  // namespace Dravo::Utilities::NavMeshUtility
