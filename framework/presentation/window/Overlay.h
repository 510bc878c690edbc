#pragma once

#include <cstdint>

#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/rx/disposables/Disposable.h"

namespace Dravo::URP::Window {

// A window stacked with the modal ones that blocks what lies beneath it through the app-wide
// guard of InputGuard: it holds that guard from the Before phase of its OnOpen until it is
// destroyed, and sits one sorting order above the guard's canvas. One frame after the Before
// phase of any window's OnOpen or OnCloseIn begins, it puts itself above the guard again; every
// overlay in existence so makes those phases last a frame longer.
class Overlay : public WindowPresenterBase {
public:
    static constexpr std::int32_t MinSoringOrder = 0;
    static constexpr std::int32_t MaxSoringOrder = 999;
    static constexpr std::int32_t AddSortOrder = 1;

    WindowType Type() const override { return WindowType::Modal; }

protected:
    void Awake() override;

private:
    // One hold per overlay, however often it shows again, released when it is destroyed.
    void Hold();

    rx::Disposable hold_;
};

}  // namespace Dravo::URP::Window
