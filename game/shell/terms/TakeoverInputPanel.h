#pragma once

#include "game/shell/terms/TakeoverPassword.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"

namespace Selvora::Scripts::Ui {

// Where a take-over code and password are typed on the new device. Its no button hides it; the
// owner (the title) wires yes, which is interactable only for complete inputs.
class TakeoverInputPanel : public engine::Component {
public:
    static constexpr int PasswordMinLength = TakeoverPassword::MinLength;
    static constexpr int PasswordMaxLength = TakeoverPassword::MaxLength;

    // A code of at least one character and a password of 8 to 32.
    bool isCodePasswordCompleted() const;
    void UpdateButtons();

    ui::InputField& CodeInput() const { return *_inputCode.Get(); }
    ui::InputField& PassInput() const { return *_inputPass.Get(); }
    ui::Button& YesButton() const { return *_btnYes.Get(); }

    // Set by the template; every widget is required.
    void SetWidgets(ui::InputField* code, ui::InputField* pass, ui::Button* yes, ui::Button* no) {
        _inputCode = code;
        _inputPass = pass;
        _btnYes = yes;
        _btnNo = no;
    }

protected:
    void Awake() override;

private:
    engine::Handle<ui::InputField> _inputCode;
    engine::Handle<ui::InputField> _inputPass;
    engine::Handle<ui::Button> _btnYes;
    engine::Handle<ui::Button> _btnNo;
};

}  // namespace Selvora::Scripts::Ui
