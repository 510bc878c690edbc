#pragma once

#include "framework/presentation/screen/ScreenPresenterBase.h"

namespace Dravo::URP::Screen {

// Kept outside its window's stack: never the active screen, never moved out or backed in.
class FreeScreen : public ScreenPresenterBase {
public:
    ScreenType Type() const override { return ScreenType::Free; }
};

}  // namespace Dravo::URP::Screen
