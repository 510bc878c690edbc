#pragma once

#include "framework/presentation/dialog/screens/IProgress.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Slider.h"

namespace Dravo::URP::DIalog {

// The download progress: Amount drives the slider, which the template runs from 0 to 1.
class Progress : public Screen::ModalScreen, public virtual IProgress {
public:
    rx::ReactiveProperty<float>& Amount() override { return _amount; }

    // Set by the template.
    void SetSlider(ui::Slider* slider) { _slider = slider; }

protected:
    void Awake() override;

private:
    engine::Handle<ui::Slider> _slider;
    rx::ReactiveProperty<float> _amount{0.0f};
};

}  // namespace Dravo::URP::DIalog
