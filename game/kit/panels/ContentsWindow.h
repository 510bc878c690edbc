#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/guard/OverlayGuardService.h"
#include "platform/engine/objects/Handle.h"
#include "platform/scenario/ui/View.h"

namespace engine {
class GameObject;
}

namespace Selvora::Scripts::Ui {

// What the panel bases do to the window of a panel, whatever the panel shows: its own dialog
// window over the scene, drawn by the current screen's popup camera, a touch blocker held under
// the panel's own key while it is open, and the scenario engine's background blurs.
class ContentsWindow {
public:
    static constexpr int OverlaySortingOrder = 999;

    // The creation step: collects the blurs (switching none), opens the window, moves `panel`
    // under it keeping its local placement, and blocks touches beneath it.
    explicit ContentsWindow(engine::GameObject& panel);
    ContentsWindow(const ContentsWindow&) = delete;
    ContentsWindow& operator=(const ContentsWindow&) = delete;

    // The blurs that still exist, on or off.
    void SetBlur(bool on);
    // Blur off, blocker released (nothing when released already).
    void Release();
    // Destroys the window, and the panel with it, 0.01 s later.
    void DestroyLater();

    engine::GameObject* Window() const { return _parent.Get(); }
    Dravo::URP::Guard::OverlayGuardService& OverlayGuardService() { return *_overlayGuardService; }
    const std::string& GuardKey() const { return key_; }

private:
    std::vector<engine::Handle<scenario::ScreenBlurEffect>> _backgroundBlurs;
    std::unique_ptr<Dravo::URP::Guard::OverlayGuardService> _overlayGuardService;
    engine::Handle<engine::GameObject> _parent;
    std::string key_;
};

}  // namespace Selvora::Scripts::Ui
