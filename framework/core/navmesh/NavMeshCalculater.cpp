/*
 * Answers walkability questions by passing them to the engine's current navigation mesh and
 * pairing each result with a success flag. Random wandering builds on the plain position query,
 * calling it until a sample lands or the draws run out. No state is kept between calls, though
 * random points advance the engine's shared generator.
 */
#include "framework/core/navmesh/NavMeshCalculater.h"

#include <limits>

#include "platform/engine/device/Random.h"

namespace Dravo::Utilities::NavMeshUtility {

std::pair<bool, engine::NavMeshHit> NavMeshCalculater::SamplePosition(engine::Vector3 position) const {
    engine::NavMeshHit hit;
    const bool found = engine::NavMesh::Current().SamplePosition(position, hit, std::numeric_limits<float>::max(),
                                                                 engine::NavMesh::AllAreas);
    return {found, hit};
}

std::pair<bool, engine::Vector3> NavMeshCalculater::RandomNavMeshPoint(const RandomNavMeshPointer& pointer) const {
    engine::Vector3 direction = pointer.Transform->forward();
    std::int32_t count = pointer.RetryCount;
    if (count <= 0) return {false, pointer.Transform->position()};
    auto& random = engine::Random::Current();
    for (;;) {
        // The direction carries over between draws, so the heading drifts further from forward
        // with each miss.
        direction = direction + random.insideUnitSphere() * pointer.WanderRate;
        const float distance = random.Range(pointer.MinWanderDistance, pointer.MaxWanderDistance);
        const engine::Vector3 target = pointer.Transform->position() + direction.normalized() * distance;
        const auto [found, hit] = SamplePosition(target);
        // The last draw returns even on a miss: a RetryCount of 3 samples with count 3, 2 and 1.
        if (found || count < 2) return {found, hit.position};
        --count;
    }
}

std::pair<bool, engine::NavMeshPath> NavMeshCalculater::CalculatemNavMeshPoint(const engine::NavMeshAgent& agent,
                                                                               engine::Vector3 point) const {
    engine::NavMeshPath path;
    agent.CalculatePath(point, path);
    // The path is handed back even when the flag is false.
    return {path.status == engine::NavMeshPathStatus::PathComplete, path};
}

}  // namespace Dravo::Utilities::NavMeshUtility
