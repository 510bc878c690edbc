#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// Where a sample landed on the walkable areas.
struct NavMeshHit {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    Vector3 position{Infinity, Infinity, Infinity};
    float distance = Infinity;
    std::int32_t mask = 0;  // the bit of the area found
    bool hit = false;
};

// The walkable areas of the running engine, as content sets them: boxes (a floor is a box of no
// height), each of an area type 0 to 31. Nothing is baked; a query looks at the boxes as they
// stand. Boxes do not join: a path runs within one box.
class NavMesh {
public:
    static constexpr std::int32_t AllAreas = -1;

    // The navigation areas of the running engine.
    static NavMesh& Current();

    // Returns the id by which the area is removed again.
    std::int32_t AddArea(Bounds box, std::int32_t area = 0);
    void RemoveArea(std::int32_t id);
    void Clear() { areas_.clear(); }

    // The nearest point of the areas whose bit is in `areaMask` to `sourcePosition`, when one lies
    // within `maxDistance`; otherwise false and an empty hit.
    bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, std::int32_t areaMask) const;

    // The id of an area of the mask that holds the point itself, or -1.
    std::int32_t AreaHolding(Vector3 point, std::int32_t areaMask = AllAreas) const;
    // The point of area `id` nearest to `point` (the point itself for an unknown id).
    Vector3 NearestInArea(std::int32_t id, Vector3 point) const;

private:
    struct Area {
        std::int32_t Id;
        Bounds Box;
        std::int32_t Type;
    };
    std::vector<Area> areas_;
    std::int32_t nextId_ = 1;
};

}  // namespace engine
