#pragma once

#include "framework/presentation/window/WindowTrigger.h"

namespace Dravo::URP::Window {

// Holder of the window buses; the Ui manager owns the one of the process.
class WindowEvent {
public:
    WindowEvent() = default;
    WindowEvent(const WindowEvent&) = delete;
    WindowEvent& operator=(const WindowEvent&) = delete;

    Window::WindowTrigger& WindowTrigger() { return windowTrigger_; }

private:
    Window::WindowTrigger windowTrigger_;
};

}  // namespace Dravo::URP::Window
