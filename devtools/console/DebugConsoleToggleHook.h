#pragma once

#include "framework/core/hook/Hooker.h"
#include "platform/engine/objects/Handle.h"

namespace ui {
class Button;
class Canvas;
}  // namespace ui

namespace Dravo::Debugger {

class DebugConsole;

// The small button that opens and closes the console with a double tap; debug builds only.
class DebugConsoleToggleHook : public Hook::Hooker {
public:
    static constexpr int SortingOrder = 1001;
    // Milliseconds.
    static constexpr double DoubleClickInterval = 250;

    // Set by the template.
    void SetCanvas(ui::Canvas* canvas) { _canvas = canvas; }
    void SetToggleButton(ui::Button* button) { _toggleButton = button; }

    // Each tap gives the time since the one before (the first: since this call); of two intervals
    // in a row, a long one then a short one flips IsOpen. So a double tap toggles only when its
    // first tap comes after a pause, and a third quick tap does not toggle back.
    //   taps (ms)  : 1000 1200 ........ 2200 2400 ... 3400 3500 3600
    //   intervals  : 1000  200          1000  200     1000  100  100
    //   IsOpen     :      true               false         true
    void Hook(lang::Object present, Di::BaseManager& baseManager) override;

private:
    engine::Handle<ui::Canvas> _canvas;
    engine::Handle<ui::Button> _toggleButton;
    engine::Handle<DebugConsole> _debugConsole;
};

}  // namespace Dravo::Debugger
