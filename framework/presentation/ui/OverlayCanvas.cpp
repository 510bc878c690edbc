/*
 * Builds and sizes an overlay canvas on a single object. Create makes the object and adds the
 * component, Awake then adds the UI components and stores handles to them, and Start calls Fit.
 * The sorting order and Fit work through those handles, so they need Awake to have run.
 */
#include "framework/presentation/ui/OverlayCanvas.h"

#include "framework/core/extends/SceneObjectExtensions.h"
#include "framework/presentation/display/Fit.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RenderMode.h"

namespace Dravo::URP::Creator {

namespace {

using Extends = Utilities::Extends::SceneObjectExtensions;

}  // namespace

OverlayCanvas& OverlayCanvas::Create(engine::Transform* parent, std::string name) {
    engine::GameObject& made = engine::GameObject::Create(std::move(name));
    if (parent != nullptr) made.transform().SetParent(parent);
    // Adding the component wakes it, so the caller receives a canvas whose handles are already
    // filled.
    return *made.AddComponent<OverlayCanvas>();
}

void OverlayCanvas::Awake() {
    engine::GameObject& self = gameObject();
    _rect = Extends::AddDisallowMultipleComponent<ui::RectTransform>(self);
    _canvas = Extends::AddDisallowMultipleComponent<ui::Canvas>(self);
    _scaler = Extends::AddDisallowMultipleComponent<ui::CanvasScaler>(self);
    Extends::AddDisallowMultipleComponent<ui::GraphicRaycaster>(self);
    canvasGroup_ = Extends::AddDisallowMultipleComponent<ui::CanvasGroup>(self);
    _canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    // Overwrites the sorting order on waking, so a caller that wants another one must set it after
    // Create.
    _canvas->SetSortingOrder(DefaultSortOrder);
}

ui::Image& OverlayCanvas::AddRaycastPanel() {
    ui::Image& panel = *gameObject().AddComponent<ui::Image>();
    engine::Color color = panel.color();
    // Only the alpha changes: the image is invisible but still there for the raycaster added in
    // Awake to hit.
    color.a = 0;
    panel.SetColor(color);
    return panel;
}

std::int32_t OverlayCanvas::SortingOrder() const { return _canvas->sortingOrder(); }

void OverlayCanvas::SetSortingOrder(std::int32_t order) { _canvas->SetSortingOrder(order); }

void OverlayCanvas::Fit() {
    Utilities::Display::Fit::RectFit(*_rect);
    Utilities::Display::Fit::CanvasFit(*_scaler);
}

}  // namespace Dravo::URP::Creator
