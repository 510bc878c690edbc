#pragma once

#include "game/kit/panels/PopupContentsBase.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/InputField.h"

namespace Selvora::Scripts::Ui {

// A popup with the take-over code and password. It offers enter for complete inputs and the
// empty button otherwise, whose press makes the attention text blink. What the entered code and
// password lead to is the owner's.
class DeviceChangePanel : public PopupContentsBase<rx::Unit> {
public:
    static constexpr int BlinkCount = 4;
    static constexpr double BlinkSeconds = 0.1;

    // A code of at least one character and a password of 8 to 32.
    bool isCodePasswordCompleted() const;
    void UpdateButtons();

    // Set by the template.
    void SetWidgets(ui::InputField* code, ui::InputField* pass, ui::RichText* attention) {
        _inputCode = code;
        _inputPass = pass;
        _txtAttention = attention;
    }

protected:
    void StartPopup() override;

private:
    void Blink();

    engine::Handle<ui::InputField> _inputCode;
    engine::Handle<ui::InputField> _inputPass;
    engine::Handle<ui::RichText> _txtAttention;
};

}  // namespace Selvora::Scripts::Ui
