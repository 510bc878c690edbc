#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace ui {

// Picking of 2D physics objects by fingers, through a camera's object. Only its settings are
// kept: the event system routes fingers to canvases alone.
class Physics2DRaycaster final : public engine::Component {
public:
    // Layers it picks, one bit per layer; every layer by default.
    std::int32_t eventMask() const { return eventMask_; }
    void SetEventMask(std::int32_t mask) { eventMask_ = mask; }

private:
    std::int32_t eventMask_ = -1;
};

}  // namespace ui
