#pragma once

namespace Dravo::URP::Screen {

enum class ScreenType {
    Stack = 0,
    // Kept in the window's free list, outside the stack.
    Free = 1,
};

}  // namespace Dravo::URP::Screen
