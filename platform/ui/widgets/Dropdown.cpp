/*
 * Keeps a list of options and the index of the chosen one. Both public setters go through Set,
 * which clamps the index, drops a repeat and notifies if asked; the observable sends the current
 * index first and then forwards the event.
 */
#include "platform/ui/widgets/Dropdown.h"

#include <algorithm>

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Create.h"

namespace ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options_.push_back({text, nullptr});
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (auto& option : options) options_.push_back(std::move(option));
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
}

std::string Dropdown::captionText() const {
    // The index is valid whenever options exist: Set clamps it, ClearOptions zeroes it, and adding
    // options only lengthens the list.
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text;
}

void Dropdown::Set(std::int32_t value, bool notify) {
    // With 3 options, last is 2, so 7 becomes 2 and -1 becomes 0. An empty list gives 0 rather
    // than -1, since std::clamp needs its bounds in order.
    const std::int32_t last = std::max<std::int32_t>(0, static_cast<std::int32_t>(options_.size()) - 1);
    const std::int32_t v = std::clamp(value, 0, last);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.Invoke(value_);
}

rx::Observable<std::int32_t> Dropdown::OnValueChangedAsObservable() {
    engine::Handle<Dropdown> self(this);
    return rx::Create<std::int32_t>([self](rx::Observer<std::int32_t> observer) {
        Dropdown* dropdown = self.Get();
        if (dropdown == nullptr) return rx::Disposable::Empty();
        observer.OnNext(dropdown->value_);
        const auto id =
            dropdown->onValueChanged_.AddListener([observer](std::int32_t v) { observer.OnNext(v); });
        return rx::Disposable::Create([self, id] {
            if (Dropdown* d = self.Get()) d->onValueChanged_.RemoveListener(id);
        });
    });
}

}  // namespace ui
