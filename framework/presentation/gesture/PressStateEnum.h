/*
 * The press states; PressEventSystem starts at None and never returns to it.
 */
#pragma once

namespace Dravo::Gesture {

enum class PressStateEnum { None = 0, Down = 1, Up = 2 };

}  // namespace Dravo::Gesture
