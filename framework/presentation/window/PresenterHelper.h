#pragma once

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::URP::Window {

class WindowPresenterBase;

// One per window: the window buses seen from that window.
class PresenterHelper {
public:
    explicit PresenterHelper(WindowPresenterBase& base) : _base(&base) {}

    // The window, each time its screen stack became empty.
    rx::Observable<engine::Handle<WindowPresenterBase>> OnScreenAllDestroyed() const;

private:
    engine::Handle<WindowPresenterBase> _base;
};

}  // namespace Dravo::URP::Window
