#pragma once

#include "framework/presentation/screen/ScreenTrigger.h"

namespace Dravo::URP::Screen {

// Holder of the screen buses; the Ui manager owns the one of the process.
class ScreenEvent {
public:
    ScreenEvent() = default;
    ScreenEvent(const ScreenEvent&) = delete;
    ScreenEvent& operator=(const ScreenEvent&) = delete;

    Screen::ScreenTrigger& ScreenTrigger() { return screenTrigger_; }

private:
    Screen::ScreenTrigger screenTrigger_;
};

}  // namespace Dravo::URP::Screen
