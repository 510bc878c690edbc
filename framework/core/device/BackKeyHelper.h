#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Utilities::Android {

// The Android back key as a stream, with one process-wide switch.
class BackKeyHelper {
public:
    // The switch, true when the process starts; the input guards turn it off while they hold.
    static rx::ReactiveProperty<bool>& Enabled();

    // The switch is on, the application runs on Android and the back key went down this frame.
    static bool IsPushed();

    // Cold: each subscription polls every frame (Update phase) and gives one unit in each frame in
    // which IsPushed holds. Never completes; disposing stops the poll. Needs the running engine.
    static rx::Observable<rx::Unit> BackKeyAsObservable();
    // BackKeyAsObservable(); the receiver is not used.
    static rx::Observable<rx::Unit> BackKey(const rx::Observable<rx::Unit>& /*self*/) {
        return BackKeyAsObservable();
    }
};

}  // namespace Dravo::Utilities::Android
