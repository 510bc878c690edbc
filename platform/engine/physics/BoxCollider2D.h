#pragma once

#include "platform/engine/objects/Component.h"

namespace engine {

// A 2D box that a body collides and is touched with. Headless it only exists: code finds walkers
// and targets by it (FindObjectsOfType); no shape is simulated yet.
class BoxCollider2D : public Component {};

}  // namespace engine
