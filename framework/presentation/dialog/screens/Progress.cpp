/*
 * Passes Amount on to the slider while the screen lives.
 */
#include "framework/presentation/dialog/screens/Progress.h"

#include "framework/presentation/dialog/detail/Required.h"

namespace Dravo::URP::DIalog {

void Progress::Awake() {
    ModalScreen::Awake();
    engine::Handle<ui::Slider> slider(&detail::Required(_slider.Get(), "slider"));
    _amount
        .Subscribe([slider](const float& amount) {
            // Exactly 1 still fills the bar; 1.2 leaves it at its last value.
            if (amount > 1.0f) return;
            if (auto* bar = slider.Get()) bar->SetValue(amount);
        })
        .AddTo(Disposables());
}

}  // namespace Dravo::URP::DIalog
