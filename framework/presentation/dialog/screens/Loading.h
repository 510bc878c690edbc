#pragma once

#include "framework/presentation/dialog/screens/ILoading.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"

namespace Dravo::URP::DIalog {

// The busy indicator: the spinner turns clockwise, one full turn as Amount goes from 0 to 1.
class Loading : public Screen::ModalScreen, public virtual ILoading {
public:
    rx::ReactiveProperty<float>& Amount() override { return _amount; }

    // Set by the template.
    void SetSpinner(ui::Image* spinner) { _spinner = spinner; }

protected:
    void Awake() override;

private:
    engine::Handle<ui::Image> _spinner;
    rx::ReactiveProperty<float> _amount{0.0f};
};

}  // namespace Dravo::URP::DIalog
