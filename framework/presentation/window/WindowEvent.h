#pragma once

#include "framework/presentation/window/WindowTrigger.h"

namespace Dravo::URP::Window {

// Holder of the window buses; the Ui manager owns the one of the process.
class WindowEvent {
public:
    WindowEvent() = default;
    WindowEvent(const WindowEvent&) = delete;
    WindowEvent& operator=(const WindowEvent&) = delete;

    Window::WindowTrigger& WindowTrigger() { return _windowTrigger; }

private:
    Window::WindowTrigger _windowTrigger;
};

}  // namespace Dravo::URP::Window
