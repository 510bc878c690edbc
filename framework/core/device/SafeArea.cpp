/*
 * Keeps one process-wide safe-area record and fills it from the engine's screen.
 */
#include "framework/core/device/SafeArea.h"

#include "platform/engine/device/Screen.h"

namespace QuennelFramework::Utilities::iOS {

SafeArea::Values& SafeArea::State() {
    // Constructed on the first call, independent of static initialisation order.
    static Values values;
    return values;
}

void SafeArea::InitRect() {
    State().rect = engine::Screen::Current().safeArea();
    State().isSafeAreaPlatform = State().rect.height > 0;
}

}  // namespace QuennelFramework::Utilities::iOS
