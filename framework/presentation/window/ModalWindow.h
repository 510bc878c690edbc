#pragma once

#include <cstdint>
#include <memory>

#include "framework/presentation/guard/OverlayGuardService.h"
#include "framework/presentation/window/WindowPresenterBase.h"

namespace Dravo::URP::Window {

// A window that blocks what lies beneath it: its own overlay guard, a child canvas made before
// any of its screens, is held from the Before phase of its OnOpen until the window is destroyed
// (and taken again at each OnCloseIn). The canvas goes with the window, so holds left on it at
// destruction block nothing.
class ModalWindow : public WindowPresenterBase {
public:
    static constexpr std::int32_t MinSoringOrder = 0;
    static constexpr std::int32_t MaxSoringOrder = 999;

    WindowType Type() const override { return WindowType::Modal; }

    // On subscription waits for the next frame, then sets the sorting order of the canvas on the
    // window's own object to `order` clamped to 0..999, and gives one unit.
    rx::Observable<rx::Unit> ChangeGuardSOrderAsObservable(std::int32_t order);

    // Null before the window wakes.
    Guard::OverlayGuardService* OverlayGuardService() const { return _overlayGuardService.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<Guard::OverlayGuardService> _overlayGuardService;
};

}  // namespace Dravo::URP::Window
