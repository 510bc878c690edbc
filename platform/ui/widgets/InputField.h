#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiEvent.h"

namespace ui {

// A one-line text entry. Its text is held as UTF-16, and every length here (textLength,
// characterLimit, the validator's index) counts UTF-16 units: a character outside the basic
// plane counts two and reaches the validator as two surrogate units.
class InputField : public Selectable {
public:
    // Called for each typed unit with the text so far (UTF-8), the unit's index and the unit;
    // returns the unit to insert, or 0 to refuse it.
    using Validator =
        std::function<char16_t(const std::string& text, std::int32_t charIndex, char16_t addedChar)>;

    // UTF-8; an unpaired surrogate left by the validator reads as U+FFFD.
    std::string text() const;
    // Cut to characterLimit; notifies when the text changes. The validator is not consulted.
    void SetText(std::string_view utf8) { Set(utf8, true); }
    void SetTextWithoutNotify(std::string_view utf8) { Set(utf8, false); }
    std::int32_t textLength() const { return static_cast<std::int32_t>(text_.size()); }
    // 0: no limit.
    std::int32_t characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(std::int32_t limit) { characterLimit_ = limit; }
    const Validator& onValidateInput() const { return validator_; }
    void SetOnValidateInput(Validator validator) { validator_ = std::move(validator); }

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
    // The current text at once, then every change.
    rx::Observable<std::string> OnValueChangedAsObservable();
    rx::Observable<std::string> OnEndEditAsObservable();

    // The keyboard: appends the text unit by unit, each through the validator and the limit;
    // every accepted unit notifies once. Ignored unless the field is active, enabled and
    // interactable. Returns the number of units accepted.
    std::int32_t Type(std::string_view utf8);
    // The keyboard closed: the end-edit listeners get the text.
    void EndEdit();

private:
    void Set(std::string_view utf8, bool notify);

    std::u16string text_;
    std::int32_t characterLimit_ = 0;
    Validator validator_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace ui
