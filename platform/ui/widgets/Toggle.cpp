/*
 * Holds an on/off state that clicks and setters change through Set. Switching on makes the group,
 * if there is one, call back into the other members' Set to switch them off, before this toggle's
 * own listeners run.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/rx/observables/Create.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group == nullptr) return;
    group->RegisterToggle(*this);
    // The other members' listeners are notified, but not this toggle's, as its own state has not
    // changed.
    if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* group = group_.Get();
    // The group keeps its last member on, except while it switches members off itself.
    if (!value && group != nullptr && !group->allowSwitchOff() && !group->clearing_ &&
        group->ActiveToggles().size() == 1)
        return;
    // Stored first, so listeners called through the group already see this toggle on. With A on,
    // switching B on notifies A's listeners of off, then B's of on.
    isOn_ = value;
    if (value && group != nullptr) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

rx::Observable<bool> Toggle::OnValueChangedAsObservable() {
    engine::Handle<Toggle> self(this);
    return rx::Create<bool>([self](rx::Observer<bool> observer) {
        Toggle* toggle = self.Get();
        if (toggle == nullptr) return rx::Disposable::Empty();
        observer.OnNext(toggle->isOn_);
        const auto id = toggle->onValueChanged_.AddListener([observer](bool on) { observer.OnNext(on); });
        return rx::Disposable::Create([self, id] {
            if (Toggle* t = self.Get()) t->onValueChanged_.RemoveListener(id);
        });
    });
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !Operable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

}  // namespace ui
