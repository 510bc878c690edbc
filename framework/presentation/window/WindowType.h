#pragma once

namespace Dravo::URP::Window {

enum class WindowType {
    Modal = 0,
    Modeless = 1,
    // Never stacked.
    Free = 2,
};

}  // namespace Dravo::URP::Window
