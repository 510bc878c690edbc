#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

namespace QuennelFramework::Utilities::iOS {

// Splits its canvas along the safe area, when it starts: a bottom band "BottomSafeArea", the
// contents "SafeAreaInnerContents", which takes every child the canvas had, and a top band
// "TopSafeArea", each anchored as a fraction of the first display's native height. A colour other
// than fully clear paints both bands. Left and right insets are not applied.
class SafeAreaCanvas : public engine::Component {
public:
    explicit SafeAreaCanvas(engine::Color safeAreaColor = engine::Color::clear())
        : safeAreaColor_(safeAreaColor) {}

    // Nothing unless SafeArea says this is a safe-area platform (not before InitRect).
    void ApplySafeArea();

protected:
    void Start() override { ApplySafeArea(); }

private:
    engine::Color safeAreaColor_;
};

}  // namespace QuennelFramework::Utilities::iOS
