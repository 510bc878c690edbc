#pragma once

namespace Dravo::Gesture {

// The side of a counted stroke.
enum class Direction { Left = 0, Right = 1, None = 2 };

}  // namespace Dravo::Gesture
