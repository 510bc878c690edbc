#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/objects/Component.h"

namespace ui {

// A UI transition effect, headless: nothing is drawn. It holds the effect factor (0 nothing of
// the effect, 1 all of it) where a renderer would read it, and counts its shows.
class UiTransitionEffect final : public engine::Component {
public:
    float effectFactor() const { return effectFactor_; }
    // Kept within 0..1.
    void SetEffectFactor(float factor) { effectFactor_ = std::clamp(factor, 0.0f, 1.0f); }

    void Show() {
        shown_ = true;
        ++showCount_;
    }
    void Hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    std::int32_t showCount() const { return showCount_; }

private:
    float effectFactor_ = 0;
    bool shown_ = false;
    std::int32_t showCount_ = 0;
};

}  // namespace ui
