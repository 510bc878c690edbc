#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/CanvasGroup.h"
#include "platform/ui/core/CanvasScaler.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace Dravo::URP::Creator {

// A screen-space overlay canvas on its own object, on which the input guards and windows build
// their blocking panels. It sets itself up when it wakes (sorting order 200) and fits itself to
// the screen on its first frame.
class OverlayCanvas : public engine::Component {
public:
    static constexpr std::int32_t DefaultSortOrder = 200;

    // A new object of that name under `parent` (none: the active scene's root), with an
    // OverlayCanvas, already set up.
    static OverlayCanvas& Create(engine::Transform* parent, std::string name);

    // A transparent image over the whole canvas, on the canvas's own object, that catches
    // pointer input.
    ui::Image& AddRaycastPanel();
    std::int32_t SortingOrder() const;
    void SetSortingOrder(std::int32_t order);
    ui::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
    // A square of the shorter screen side, scaled to it.
    void Fit();

protected:
    void Awake() override;
    void Start() override { Fit(); }

private:
    engine::Handle<ui::CanvasScaler> _scaler;
    engine::Handle<ui::RectTransform> _rect;
    engine::Handle<ui::Canvas> _canvas;
    engine::Handle<ui::CanvasGroup> canvasGroup_;
};

}  // namespace Dravo::URP::Creator
