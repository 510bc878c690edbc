/*
 * Stores text as UTF-16 and converts from and to UTF-8 at the edges. Text set by the program
 * replaces the whole in Set and notifies at most once; typed text is appended in Type, one unit at
 * a time. Both raise onValueChanged_, which Watch turns into an observable, as it does the
 * end-edit event.
 */
#include "platform/ui/widgets/InputField.h"

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Create.h"
#include "platform/ui/widgets/detail/Utf16.h"

namespace ui {

namespace {

// The member pointer picks which event to follow. It is applied to the field anew on subscribing
// and on disposing, so a field that is gone by then is left alone.
template <class Field>
rx::Observable<std::string> Watch(Field* field, UiEvent<const std::string&>& (Field::*event)(),
                                  bool startWithText) {
    engine::Handle<Field> self(field);
    return rx::Create<std::string>([self, event, startWithText](rx::Observer<std::string> observer) {
        Field* f = self.Get();
        if (f == nullptr) return rx::Disposable::Empty();
        if (startWithText) observer.OnNext(f->text());
        const auto id =
            (f->*event)().AddListener([observer](const std::string& text) { observer.OnNext(text); });
        return rx::Disposable::Create([self, event, id] {
            if (Field* g = self.Get()) (g->*event)().RemoveListener(id);
        });
    });
}

}  // namespace

std::string InputField::text() const { return detail::ToUtf8(text_); }

void InputField::Set(std::string_view utf8, bool notify) {
    std::u16string next = detail::ToUtf16(utf8);
    // The cut comes before the comparison: with a limit of 3, setting "abcd" over "abc" is no
    // change and stays silent.
    if (characterLimit_ > 0 && next.size() > static_cast<std::size_t>(characterLimit_))
        next.resize(static_cast<std::size_t>(characterLimit_));
    if (next == text_) return;
    text_ = std::move(next);
    if (notify) onValueChanged_.Invoke(text());
}

std::int32_t InputField::Type(std::string_view utf8) {
    if (!Operable()) return 0;
    std::int32_t accepted = 0;
    for (char16_t unit : detail::ToUtf16(utf8)) {
        // Checked again for each unit, as the text grows inside the loop: with "ab" held and a
        // limit of 3, typing "xyz" takes x and stops.
        if (characterLimit_ > 0 && textLength() >= characterLimit_) break;
        const char16_t added = validator_ ? validator_(text(), textLength(), unit) : unit;
        // A refused unit is only skipped; the units after it still get their turn.
        if (added == 0) continue;
        text_.push_back(added);
        ++accepted;
        onValueChanged_.Invoke(text());
    }
    return accepted;
}

void InputField::EndEdit() { onEndEdit_.Invoke(text()); }

rx::Observable<std::string> InputField::OnValueChangedAsObservable() {
    return Watch(this, &InputField::onValueChanged, true);
}

rx::Observable<std::string> InputField::OnEndEditAsObservable() {
    return Watch(this, &InputField::onEndEdit, false);
}

}  // namespace ui
