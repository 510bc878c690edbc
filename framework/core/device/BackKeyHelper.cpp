/*
 * Turns the engine's per-frame back key state into a stream of presses, gated by a switch shared
 * across the process.
 */
#include "framework/core/device/BackKeyHelper.h"

#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::Utilities::Android {

rx::ReactiveProperty<bool>& BackKeyHelper::Enabled() {
    static rx::ReactiveProperty<bool> enabled(true);
    return enabled;
}

bool BackKeyHelper::IsPushed() {
    // Tested in this order, a switched-off helper asks neither the platform nor the input.
    return Enabled().Value() &&
           engine::Application::Current().platform() == engine::RuntimePlatform::Android &&
           engine::Input::Current().GetBackKeyDown();
}

rx::Observable<rx::Unit> BackKeyHelper::BackKeyAsObservable() {
    // IsPushed rereads the switch each frame, so turning it off mutes existing subscriptions
    // without ending them.
    return rx::EveryUpdate().Where([](std::int64_t) { return IsPushed(); }).AsUnitObservable();
}

}  // namespace Dravo::Utilities::Android
