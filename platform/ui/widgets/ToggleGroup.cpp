/*
 * Keeps the member handles and switches members off through their own setters. During such a pass
 * clearing_ is set, and Toggle::Set reads it to let even the last member go off.
 */
#include "platform/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/widgets/Toggle.h"

namespace ui {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& handle : toggles_)
        if (Toggle* t = handle.Get(); t != nullptr && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // The earlier value is put back at the end, so a pass started by a listener inside another
    // pass does not clear the flag for the outer one.
    const bool previous = clearing_;
    clearing_ = true;
    for (const auto& handle : std::vector(toggles_))
        if (Toggle* t = handle.Get()) {
            if (notify)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    clearing_ = previous;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::ranges::none_of(toggles_, [&](const auto& h) { return h.Get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Handles whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [&](const auto& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const bool previous = clearing_;
    clearing_ = true;
    // Walks a copy, because a listener run by the setters may add or remove members and so
    // invalidate iterators into toggles_.
    for (const auto& handle : std::vector(toggles_)) {
        Toggle* t = handle.Get();
        if (t == nullptr || t == &toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    clearing_ = previous;
}

}  // namespace ui
