/*
 * A window that reports itself as Modeless and leaves all other behaviour to WindowPresenterBase.
 */
#pragma once

#include "framework/presentation/window/WindowPresenterBase.h"

namespace Dravo::URP::Window {

class ModelessWindow : public WindowPresenterBase {
public:
    WindowType Type() const override { return WindowType::Modeless; }
};

}  // namespace Dravo::URP::Window
