#pragma once

#include <cstdint>

namespace Dravo::Utilities {

// The twin of Dravo::Gesture::InputController, kept where the older detectors live.
class InputController {
public:
    static std::int32_t TouchCount();
    static std::int32_t GetTouchCount(bool realTouch);
};

}  // namespace Dravo::Utilities
