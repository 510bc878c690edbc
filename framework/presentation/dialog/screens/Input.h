#pragma once

#include "framework/core/sequence/Sequence.h"
#include "framework/presentation/dialog/screens/IInput.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/widgets/InputField.h"

namespace Dravo::URP::DIalog {

// The name input. Each OK tap runs the step sequence: the field's text is stored under
// "InputField" and validated; a valid text completes the run (SuccessAsObservable) and no run
// follows, an invalid one fails it (FailureAsObservable) and a new run waits for the next tap.
// OK is enabled only for 1 to 8 UTF-16 units, and combining marks and surrogates are refused as
// they are typed.
class Input : public Screen::ModalScreen, public virtual IInput {
public:
    static constexpr const char* InputFieldKey = "InputField";

    Input();

    const Dictionary& InputDictionary() const override { return inputDictionary_; }
    rx::Observable<Dictionary> SuccessAsObservable() const override;
    rx::Observable<std::exception_ptr> FailureAsObservable() const override;
    ui::Button* OkButton() const override { return _okButton.Get(); }
    ui::Button* NoButton() const override { return _noButton.Get(); }
    std::function<bool(const Dictionary&)>& Validation() override { return validation_; }

    // Set by the template.
    void SetOkButton(ui::Button* button) { _okButton = button; }
    void SetNoButton(ui::Button* button) { _noButton = button; }
    void SetInputField(ui::InputField* field) { _inputField = field; }

protected:
    void Awake() override;

private:
    static bool ValidationMethod(const Dictionary& dictionary);
    static bool IsDisplayable(char16_t unit);
    static char16_t ValidateInput(const std::string& text, std::int32_t charIndex, char16_t addedChar);
    void Run();

    Procedure::Sequence<rx::Unit, rx::Unit> _sequence;
    std::function<bool(const Dictionary&)> validation_;
    engine::Handle<ui::Button> _okButton;
    engine::Handle<ui::Button> _noButton;
    engine::Handle<ui::InputField> _inputField;
    Dictionary inputDictionary_;
};

}  // namespace Dravo::URP::DIalog
