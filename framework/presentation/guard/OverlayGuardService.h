#pragma once

#include "framework/presentation/guard/GuardService.h"
#include "framework/presentation/ui/OverlayCanvas.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"

namespace Dravo::URP::Guard {

// Blocks pointer input with a transparent panel over an overlay canvas of its own, switched on
// (panel and raycaster) exactly while its guard holds anything. The canvas lives as long as its
// parent.
class OverlayGuardService {
public:
    // Makes the child "OverlayCanvas" under `parent`, at sorting order 200, switched off.
    explicit OverlayGuardService(engine::Transform& parent);
    OverlayGuardService(const OverlayGuardService&) = delete;
    OverlayGuardService& operator=(const OverlayGuardService&) = delete;

    IGuardService& GuardService() { return _guardService; }
    rx::ReactiveProperty<bool>& IsEnableProperty() { return _guardService.IsEnableProperty(); }
    // Null once its parent has been destroyed.
    Creator::OverlayCanvas* OverlayCanvas() const { return OverlayCanvas_.Get(); }

private:
    Guard::GuardService _guardService;
    engine::Handle<ui::GraphicRaycaster> _graphicRaycaster;
    engine::Handle<ui::Image> _image;
    engine::Handle<Creator::OverlayCanvas> OverlayCanvas_;
    rx::Disposable _switch;
};

}  // namespace Dravo::URP::Guard
