/*
 * Answers point queries over a plain list of typed boxes, scanned in the order added. Clamping a
 * point to a box yields the box's nearest point, and distance and containment both follow from
 * that.
 */
#include "platform/engine/navigation/NavMesh.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

Vector3 Nearest(const Bounds& box, Vector3 p) {
    const Vector3 low = box.min();
    const Vector3 high = box.max();
    return {std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y), std::clamp(p.z, low.z, high.z)};
}

// Type 3 tests the bit of value 8. The & 31 keeps the shift in range, and unsigned math keeps bit
// 31 well defined.
bool InMask(std::int32_t type, std::int32_t mask) {
    return (static_cast<std::uint32_t>(mask) & (std::uint32_t{1} << (type & 31))) != 0;
}

}  // namespace

NavMesh& NavMesh::Current() { return Engine::Current().Navigation(); }

std::int32_t NavMesh::AddArea(Bounds box, std::int32_t area) {
    const std::int32_t id = nextId_++;
    areas_.push_back({id, box, area});
    return id;
}

void NavMesh::RemoveArea(std::int32_t id) {
    std::erase_if(areas_, [id](const Area& a) { return a.Id == id; });
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             std::int32_t areaMask) const {
    hit = NavMeshHit{};
    for (const Area& area : areas_) {
        if (!InMask(area.Type, areaMask)) continue;
        const Vector3 point = Nearest(area.Box, sourcePosition);
        const float distance = Vector3::Distance(point, sourcePosition);
        // A box exactly at maxDistance still counts. Only a strictly nearer box replaces the hit,
        // so the first added wins a tie.
        if (distance > maxDistance || distance >= hit.distance) continue;
        hit.position = point;
        hit.distance = distance;
        hit.mask = static_cast<std::int32_t>(std::uint32_t{1} << (area.Type & 31));
        hit.hit = true;
    }
    return hit.hit;
}

// The clamp leaves a point inside or on a face unchanged, so its distance is exactly 0; of
// overlapping boxes the first added is returned.
std::int32_t NavMesh::AreaHolding(Vector3 point, std::int32_t areaMask) const {
    for (const Area& area : areas_)
        if (InMask(area.Type, areaMask) && Vector3::Distance(Nearest(area.Box, point), point) == 0) return area.Id;
    return -1;
}

Vector3 NavMesh::NearestInArea(std::int32_t id, Vector3 point) const {
    for (const Area& area : areas_)
        if (area.Id == id) return Nearest(area.Box, point);
    return point;
}

}  // namespace engine
