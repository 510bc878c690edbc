#pragma once

#include "platform/engine/objects/Component.h"

namespace ui {

// The input module a scene's event system reads its fingers through. There is no device here:
// fingers come from the event system's pointer feed, so the module only marks that the scene
// has one, as tools that add a missing module expect.
class StandaloneInputModule final : public engine::Component {};

}  // namespace ui
