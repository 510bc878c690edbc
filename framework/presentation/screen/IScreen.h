/*
 * Declares the contract through which a screen exposes its stack handle, its kind and its two ways
 * of closing, each reported as a unit stream.
 */
#pragma once

#include "framework/presentation/screen/ScreenType.h"
#include "framework/presentation/ui/StackHandle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::URP::Screen {

class IScreen {
public:
    virtual ~IScreen() = default;

    virtual Ui::StackHandle Handle() = 0;
    virtual ScreenType Type() const = 0;
    virtual rx::Observable<rx::Unit> CloseAsObservable() = 0;
    virtual rx::Observable<rx::Unit> ForceCloseAsObservable() = 0;
};

}  // namespace Dravo::URP::Screen
