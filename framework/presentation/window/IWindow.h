/*
 * The face of a window for callers that need not know its class: who it is, how it stacks, and how
 * to open a screen in it or close it.
 */
#pragma once

#include <string_view>

#include "framework/presentation/ui/StackHandle.h"
#include "framework/presentation/window/WindowType.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::URP::Screen {
class ScreenPresenterBase;
}

namespace Dravo::URP::Window {

class IWindow {
public:
    virtual ~IWindow() = default;

    virtual const Ui::StackHandle& Handle() const = 0;
    virtual WindowType Type() const = 0;
    virtual rx::Observable<engine::Handle<Screen::ScreenPresenterBase>> OpenScreenAsObservable(
        std::string_view path) = 0;
    virtual rx::Observable<rx::Unit> CloseAsObservable() = 0;
    // In WindowPresenterBase this acts only once subscribed to, whereas CloseAsObservable there
    // acts at the call.
    virtual rx::Observable<rx::Unit> ForceCloseAsObservable() = 0;
};

}  // namespace Dravo::URP::Window
