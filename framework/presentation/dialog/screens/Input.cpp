/*
 * Runs the name input as a repeatable sequence: Before waits for an OK tap, Do stores and checks
 * the text, and the outcome leaves through Complete or OnError. Awake wires these steps, starts
 * the first run and puts the length and character limits on the field. A failure starts the next
 * run, a success starts none. The runs share inputDictionary_, which each tap rewrites.
 */
#include "framework/presentation/dialog/screens/Input.h"

#include "framework/presentation/dialog/detail/Required.h"
#include "platform/lang/CombiningMarks.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Select.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::URP::DIalog {

namespace {

rx::Unit Same(const rx::Unit& unit) { return unit; }

}  // namespace

Input::Input() : validation_(&Input::ValidationMethod) {}

// The default check, used until a caller assigns another through Validation().
bool Input::ValidationMethod(const Dictionary& dictionary) {
    const auto entry = dictionary.find(InputFieldKey);
    return entry != dictionary.end() && !entry->second.empty();
}

// Judges one UTF-16 unit at a time, so a character stored as a pair is refused in both halves:
// U+1F600 is D83D DE00, and both lie in D800 to DFFF.
bool Input::IsDisplayable(char16_t unit) {
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    return !surrogate && !lang::CombiningMarks::Contains(unit);
}

// Returning the zero unit makes the field drop the character.
char16_t Input::ValidateInput(const std::string& /*text*/, std::int32_t /*charIndex*/, char16_t addedChar) {
    return IsDisplayable(addedChar) ? addedChar : u'\0';
}

rx::Observable<Input::Dictionary> Input::SuccessAsObservable() const {
    // The stream can outlive the screen, so it holds a handle: Where drops a completion that comes
    // after the screen is gone, which lets Select dereference it.
    const engine::Handle<const Input> self(this);
    return _sequence.Complete()
        .AsObservable()
        .Where([self](const rx::Unit&) { return self.Get() != nullptr; })
        .Select([self](const rx::Unit&) { return self->inputDictionary_; });
}

rx::Observable<std::exception_ptr> Input::FailureAsObservable() const {
    return _sequence.OnError().AsObservable();
}

void Input::Awake() {
    ModalScreen::Awake();
    ui::Button& ok = detail::Required(_okButton.Get(), "OK button");
    ui::InputField& field = detail::Required(_inputField.Get(), "input field");
    const engine::Handle<ui::Button> okRef(ok);
    const engine::Handle<ui::InputField> fieldRef(field);

    // Restarts the wait after a failed run; without it, OK would do nothing after the first
    // invalid text.
    _sequence.OnError()
        .AsObservable()
        .Subscribe([this](const std::exception_ptr&) { Run(); })
        .AddTo(Disposables());
    _sequence.Before()
        .Recieve([okRef](const rx::Unit&) {
            // Take(1) lets one tap through and then completes, so each run handles a single tap.
            if (auto* button = okRef.Get()) return button->OnClickAsObservable().Take(1);
            return rx::Throw<rx::Unit>(lang::NullReferenceException("the OK button has been destroyed"));
        })
        .AddTo(Disposables());
    _sequence.Do()
        .Recieve([this, fieldRef](const rx::Unit&) {
            inputDictionary_.clear();
            inputDictionary_[InputFieldKey] = fieldRef ? fieldRef->text() : std::string();
            // Read at tap time, so a check assigned after Awake still applies.
            if (!validation_(inputDictionary_))
                return rx::Throw<rx::Unit>(lang::ArgumentException("Validation failed."));
            return rx::Return(rx::Unit{});
        })
        .AddTo(Disposables());
    Run();

    // Stays off until the handler below has seen a length from 1 to 8.
    ok.SetInteractable(false);
    field.OnValueChangedAsObservable()
        .Subscribe([okRef, fieldRef](const std::string&) {
            auto* button = okRef.Get();
            auto* input = fieldRef.Get();
            if (button == nullptr || input == nullptr) return;
            const std::int32_t length = input->textLength();
            button->SetInteractable(length > 0 && length < 9);
        })
        .AddTo(Disposables());
    field.SetOnValidateInput(&Input::ValidateInput);
}

void Input::Run() {
    // Both handlers are empty because outcomes are read from Complete and OnError; the error
    // handler keeps a failed run from surfacing as unhandled.
    _sequence.ExecuteAsObservable(rx::Unit{}, Same)
        .Subscribe([](const rx::Unit&) {}, [](const std::exception_ptr&) {})
        .AddTo(Disposables());
}

}  // namespace Dravo::URP::DIalog
