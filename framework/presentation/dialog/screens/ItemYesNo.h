/*
 * Gives the item-use question its picture, its count labels, its two buttons and an answer stream.
 * The template fills the handles through the setters, and callers reach the widgets through the
 * getters. The buttons are wired in Start, so they have to be set before it runs.
 */
#pragma once

#include "framework/core/event/SubjectProperty.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::DIalog {

// The item-use question; answered like YesNo.
class ItemYesNo : public Screen::ModalScreen, public virtual IItemYesNo {
public:
    // Like the getters below, it looks the widget up at each call and gives null when none is set
    // or it has been destroyed.
    ui::Image* Image() const override { return _image.Get(); }
    ui::RichText* ImageText() const override { return _imageText.Get(); }
    ui::RichText* TxtLabelRequired() const override { return _txtLabelRequired.Get(); }
    // Only the label is exposed: the caller writes the number, and nothing here compares it with
    // the count owned.
    ui::RichText* TxtRequiredNum() const override { return _txtRequiredNum.Get(); }
    ui::RichText* TxtLabelPossessio() const override { return _txtLabelPossessio.Get(); }
    ui::RichText* TxtPossessionNum() const override { return _txtPossessionNum.Get(); }
    ui::Button* OkButton() const override { return _okButton.Get(); }
    ui::Button* NoButton() const override { return _noButton.Get(); }
    // The subject is a member of the screen, so the returned reference must not be used after the
    // screen is gone.
    const Event::IReadOnlySubjectProperty<YesNoEnum>& ClickSubject() const override { return clickSubject_; }

    // Set by the template.
    void SetImage(ui::Image* image) { _image = image; }
    void SetImageText(ui::RichText* label) { _imageText = label; }
    void SetTxtLabelRequired(ui::RichText* label) { _txtLabelRequired = label; }
    void SetTxtRequiredNum(ui::RichText* label) { _txtRequiredNum = label; }
    void SetTxtLabelPossessio(ui::RichText* label) { _txtLabelPossessio = label; }
    void SetTxtPossessionNum(ui::RichText* label) { _txtPossessionNum = label; }
    // Needed before Start, as is the No button.
    void SetOkButton(ui::Button* button) { _okButton = button; }
    void SetNoButton(ui::Button* button) { _noButton = button; }

protected:
    // The buttons are wired on the first frame the screen is active.
    void Start() override;

private:
    Event::SubjectProperty<YesNoEnum> clickSubject_;
    engine::Handle<ui::Image> _image;
    engine::Handle<ui::RichText> _imageText;
    engine::Handle<ui::RichText> _txtLabelRequired;
    engine::Handle<ui::RichText> _txtRequiredNum;
    engine::Handle<ui::RichText> _txtLabelPossessio;
    engine::Handle<ui::RichText> _txtPossessionNum;
    engine::Handle<ui::Button> _okButton;
    engine::Handle<ui::Button> _noButton;
};

}  // namespace Dravo::URP::DIalog
