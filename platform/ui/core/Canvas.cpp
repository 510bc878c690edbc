/*
 * Answers where a canvas stands among nested canvases and what it takes from those above it. The
 * walks up the hierarchy all use parentCanvas(); scale and overlay drawing are then read from the
 * root, sorting from the nearest canvas that overrides it. Nothing is cached, so a reparented
 * canvas needs no update.
 */
#include "platform/ui/core/Canvas.h"

#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/CanvasScaler.h"

namespace ui {

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

Canvas* Canvas::parentCanvas() const {
    const engine::Transform* parent = transform().parent();
    // The search starts at the parent's object, so a canvas is never its own parent, which would
    // keep rootCanvas() looping forever.
    return parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->parentCanvas()) root = up;
    return *root;
}

const Canvas& Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) return 1;
    const auto& screen = engine::Screen::Current();
    const float factor =
        scaler->ComputeScaleFactor(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // A factor of zero or less falls back to 1, so that callers can divide by the result.
    return factor > 0 ? factor : 1.0f;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        const Canvas* up = c->parentCanvas();
        if (up == nullptr) break;
        c = up;
    }
    return *c;
}

bool Canvas::drawsAsOverlay() const {
    const Canvas& root = rootCanvas();
    // Only the root's mode and camera count; a nested canvas's own settings are ignored here.
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay || root.worldCamera() == nullptr;
}

}  // namespace ui
