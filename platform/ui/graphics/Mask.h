#pragma once

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace ui {

// Clips what is below it to its object's rectangle: fingers outside it do not reach the
// graphics below. Every enabling rebuilds the mask; the count is what a renderer would redo.
class Mask final : public engine::Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    std::int32_t rebuildCount() const { return rebuildCount_; }

    // Whether a screen point lies inside the mask's rectangle.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const;

protected:
    void OnEnable() override { ++rebuildCount_; }

private:
    bool showMaskGraphic_ = true;
    std::int32_t rebuildCount_ = 0;
};

}  // namespace ui
