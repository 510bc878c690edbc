#pragma once

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiEvent.h"

namespace ui {

class ToggleGroup;

// An on/off switch; a finger's click flips an operable one. In a group, switching one on
// switches the others off first (each notified), and the last one on stays on unless the group
// allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    // Leaves the old group and joins the new one; a toggle that is on switches the group's others
    // off.
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& onValueChanged() { return onValueChanged_; }
    // The current value at once, then every change; a run-time listener while subscribed.
    rx::Observable<bool> OnValueChangedAsObservable();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);

    bool isOn_ = false;
    engine::Handle<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace ui
