/*
 * Builds the blocking canvas once, then lets the hold state switch its raycaster and panel
 * together.
 */
#include "framework/presentation/guard/OverlayGuardService.h"

namespace Dravo::URP::Guard {

OverlayGuardService::OverlayGuardService(engine::Transform& parent) {
    Creator::OverlayCanvas& canvas = Creator::OverlayCanvas::Create(&parent, "OverlayCanvas");
    OverlayCanvas_ = &canvas;
    _image = &canvas.AddRaycastPanel();
    _graphicRaycaster = canvas.GetComponent<ui::GraphicRaycaster>();
    _graphicRaycaster->SetEnabled(false);
    _switch = _guardService.IsEnableProperty().Subscribe([this](bool guarded) {
        // Both handles are resolved again on each change, because the canvas can be destroyed with
        // its parent before this service.
        if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(guarded);
        if (auto* image = _image.Get()) image->SetEnabled(guarded);
    });
}

}  // namespace Dravo::URP::Guard
