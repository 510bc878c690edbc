#pragma once

#include "framework/presentation/window/WindowPresenterBase.h"

namespace Dravo::URP::Window {

// Never stacked by the scene presenter, so the back key never reaches its screens.
class FreeWindow : public WindowPresenterBase {
public:
    WindowType Type() const override { return WindowType::Free; }
};

}  // namespace Dravo::URP::Window
