#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/core/RenderMode.h"

namespace ui {

class Camera;

// A surface of UI graphics. A canvas without a canvas above it is a root canvas: it covers the
// screen and its scaler (on the same object) sets the scale of everything below it. A nested
// canvas draws in its root's order unless it overrides the sorting.
class Canvas final : public engine::Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The camera of a camera-mode canvas; without one it sorts as an overlay canvas would.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // The nearest canvas above this one's object, if any.
    Canvas* parentCanvas() const;
    // Screen pixels per canvas unit: the root canvas's scaler, 1 without one.
    float scaleFactor() const;
    // The canvas whose sorting order this one draws with: itself when root or overriding.
    const Canvas& sortingCanvas() const;
    // Overlay and camera-less canvases are drawn above camera canvases.
    bool drawsAsOverlay() const;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    engine::Handle<Camera> worldCamera_;
    float planeDistance_ = 100;
};

}  // namespace ui
