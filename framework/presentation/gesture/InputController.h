#pragma once

#include <cstdint>

namespace Dravo::Gesture {

class InputController {
public:
    // The engine's number of touches.
    static std::int32_t TouchCount();
    // With realTouch the number of touches; otherwise 1 while mouse button 0 is held or in the
    // frame it is released, else 0.
    static std::int32_t GetTouchCount(bool realTouch);
};

}  // namespace Dravo::Gesture
