#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace ui {

// The scene object whose 2D box collider lies under a screen point, as seen by the cameras that
// carry a Physics2DRaycaster: the collider nearest its camera (smallest distance along the view),
// the later in scene order among equals. Null when no raycaster or collider is there. The event
// system asks it only where no UI graphic is hit, so canvases stay on top of the world.
engine::GameObject* PickObject2D(engine::Vector2 screenPosition);

// Where a finger must land to pick the object by its enabled 2D box collider: the collider's
// centre through the first active camera with a Physics2DRaycaster whose mask holds its layer.
// None without such a collider or camera.
std::optional<engine::Vector2> ScreenPointOf2D(const engine::GameObject& object);

}  // namespace ui
