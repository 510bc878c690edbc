#pragma once

#include "platform/engine/math/Rect.h"

namespace QuennelFramework::Utilities::iOS {

// The screen's safe area, process-wide: zeros until InitRect, which the boot scene calls once.
class SafeArea {
public:
    // Takes the screen's safe area; a height above 0 makes this a safe-area platform.
    static void InitRect();

    static engine::Rect Rect() { return State().rect; }
    static void SetRect(engine::Rect rect) { State().rect = rect; }
    static bool IsSafeAreaPlatform() { return State().isSafeAreaPlatform; }
    static void SetIsSafeAreaPlatform(bool isSafeAreaPlatform) {
        State().isSafeAreaPlatform = isSafeAreaPlatform;
    }

private:
    struct Values {
        engine::Rect rect;
        bool isSafeAreaPlatform = false;
    };
    static Values& State();
};

}  // namespace QuennelFramework::Utilities::iOS
