#pragma once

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

}  // namespace ui
