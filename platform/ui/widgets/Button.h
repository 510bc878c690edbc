#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/UiEvent.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Invoke() is the programmatic click: every listener runs, whatever the interactable flag.
    UiEvent<>& onClick() { return onClick_; }

    // A unit per click; subscribing adds a run-time listener, disposing removes it, and
    // RemoveAllListeners cuts it silently (no completion).
    rx::Observable<rx::Unit> OnClickAsObservable();

    // A finger's click clicks only an operable button.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> onClick_;
};

}  // namespace ui
