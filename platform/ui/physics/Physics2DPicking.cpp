/*
 * Links screen points and 2D box colliders in both directions, through cameras whose object
 * carries a raycaster. Picking compares the colliders seen by all such cameras and keeps the
 * nearest, while the reverse lookup stops at the first camera that can pick the object. Both pass
 * over disabled components and layers outside the raycaster's mask.
 */
#include "platform/ui/physics/Physics2DPicking.h"

#include <limits>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/physics/Physics2DRaycaster.h"

namespace ui {

engine::GameObject* PickObject2D(engine::Vector2 screenPosition) {
    engine::GameObject* picked = nullptr;
    // Shared by all cameras, so a later camera's collider must be at least as near to its own eye
    // as the best so far.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Physics2DRaycaster* raycaster : engine::FindObjectsOfType<Physics2DRaycaster>()) {
        if (!raycaster->isActiveAndEnabled()) continue;
        const Camera* camera = raycaster->gameObject().GetComponent<Camera>();
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        const engine::Vector3 eye = camera->transform().position();
        // Only x and y are used below; depth comes from the collider instead.
        const engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
        for (engine::BoxCollider2D* collider : engine::FindObjectsOfType<engine::BoxCollider2D>()) {
            if (!collider->isActiveAndEnabled()) continue;
            // Layer 3 tests bit 8 of the mask.
            if ((raycaster->eventMask() & (1 << collider->gameObject().layer())) == 0) continue;
            const engine::Bounds box = collider->bounds();
            const engine::Vector3 low = box.min();
            const engine::Vector3 high = box.max();
            // Points exactly on an edge count as inside.
            if (world.x < low.x || world.x > high.x || world.y < low.y || world.y > high.y) continue;
            const float distance = box.center.z - eye.z;
            // Equal distances go to the later collider. With the eye at z -10, a box centred at z
            // -2 (distance 8) beats one at z 0 (distance 10).
            if (distance <= nearest) {
                nearest = distance;
                picked = &collider->gameObject();
            }
        }
    }
    return picked;
}

std::optional<engine::Vector2> ScreenPointOf2D(const engine::GameObject& object) {
    const auto* collider = object.GetComponent<engine::BoxCollider2D>();
    if (collider == nullptr || !collider->isActiveAndEnabled()) return std::nullopt;
    for (const Physics2DRaycaster* raycaster : engine::FindObjectsOfType<Physics2DRaycaster>()) {
        if (!raycaster->isActiveAndEnabled()) continue;
        if ((raycaster->eventMask() & (1 << object.layer())) == 0) continue;
        const Camera* camera = raycaster->gameObject().GetComponent<Camera>();
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        // The centre is not tested against the screen's edges or other colliders, so a nearer one
        // may still take the finger there.
        const engine::Vector3 at = camera->WorldToScreenPoint(collider->bounds().center);
        return engine::Vector2{at.x, at.y};
    }
    return std::nullopt;
}

}  // namespace ui
