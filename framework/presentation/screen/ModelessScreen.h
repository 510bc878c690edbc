/*
 * Adds nothing to ScreenPresenterBase, so its Type stays ScreenType::Stack.
 */
#pragma once

#include "framework/presentation/screen/ScreenPresenterBase.h"

namespace Dravo::URP::Screen {

class ModelessScreen : public ScreenPresenterBase {};

}  // namespace Dravo::URP::Screen
