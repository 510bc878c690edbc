#pragma once

#include "framework/core/event/SubjectProperty.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::DIalog {

// The question screen: OK answers Yes, No answers No; only the first tap counts.
class YesNo : public Screen::ModalScreen, public virtual IYesNo {
public:
    ui::Button* OkButton() const override { return _okButton.Get(); }
    ui::Button* NoButton() const override { return _noButton.Get(); }
    ui::RichText* Precautions() const override { return _precautions.Get(); }
    const Event::IReadOnlySubjectProperty<YesNoEnum>& ClickSubject() const override { return clickSubject_; }

    // Set by the template.
    void SetOkButton(ui::Button* button) { _okButton = button; }
    void SetNoButton(ui::Button* button) { _noButton = button; }
    void SetPrecautions(ui::RichText* label) { _precautions = label; }

protected:
    // The buttons are wired on the first frame the screen is active.
    void Start() override;

private:
    Event::SubjectProperty<YesNoEnum> clickSubject_;
    engine::Handle<ui::Button> _okButton;
    engine::Handle<ui::Button> _noButton;
    engine::Handle<ui::RichText> _precautions;
};

}  // namespace Dravo::URP::DIalog
