#pragma once

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog {

// The confirmation screen: a title, a body and an OK button. The game's bonus and distribution
// panels derive from it too.
class Confirm : public Screen::ModalScreen, public virtual IConfirm {
public:
    ui::Button* OkButton() const override { return _okButton.Get(); }

    // Set by the template.
    void SetOkButton(ui::Button* button) { _okButton = button; }

private:
    engine::Handle<ui::Button> _okButton;
};

}  // namespace Dravo::URP::DIalog
