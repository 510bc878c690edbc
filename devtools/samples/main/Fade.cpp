/*
 * Joins a fade in and a fade out into one subscription that ends with the component.
 */
#include "devtools/samples/main/Fade.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/transition/Transition.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/ContinueWith.h"
#include "platform/rx/operators/Where.h"

namespace Tutorial::Step2_Main_functions::Fade {

void Fade::Start() {
    auto& transitioner =
        Dravo::Di::DiExtends::GetManager<Dravo::URP::Transition::Transition>(*this).Open(TransitionPath);
    engine::Handle<Dravo::URP::Transition::Transitioner> held(&transitioner);
    transitioner.FadeIn(Time)
        .Where([](float progress) { return progress >= 1.0f; })
        .ContinueWith([held](float) {
            // The transitioner may be gone by the time the fade in is over; a single 1 then stands
            // for the finished fade out.
            if (auto* live = held.Get()) return live->FadeOut(Time);
            return rx::Observable<float>(rx::Return(1.0f));
        })
        .Subscribe()
        .AddTo(*this);
}

}  // namespace Tutorial::Step2_Main_functions::Fade
