#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"

namespace Selvora::Scripts::Ui {

// Where the old device's player chooses a take-over password. Its no button hides it; the owner
// (the menu) wires the field's filter, yes and the call.
class TakeoverPanel : public engine::Component {
public:
    ui::InputField& PassInput() const { return *_inputPass.Get(); }
    ui::Button& YesButton() const { return *_btnYes.Get(); }

    // Set by the template; every widget is required.
    void SetWidgets(ui::InputField* pass, ui::Button* yes, ui::Button* no) {
        _inputPass = pass;
        _btnYes = yes;
        _btnNo = no;
    }

protected:
    void Awake() override;

private:
    engine::Handle<ui::InputField> _inputPass;
    engine::Handle<ui::Button> _btnYes;
    engine::Handle<ui::Button> _btnNo;
};

}  // namespace Selvora::Scripts::Ui
