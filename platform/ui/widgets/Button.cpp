/*
 * Turns a left click on an operable button into an onClick_ call, and offers that event as an
 * observable backed by one run-time listener per subscription.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Create.h"

namespace ui {

rx::Observable<rx::Unit> Button::OnClickAsObservable() {
    // The lambdas hold a handle because subscribing or disposing may come after the button is
    // gone; both then do nothing.
    engine::Handle<Button> self(this);
    return rx::Create<rx::Unit>([self](rx::Observer<rx::Unit> observer) {
        Button* button = self.Get();
        if (button == nullptr) return rx::Disposable::Empty();
        const auto id = button->onClick_.AddListener([observer] { observer.OnNext(rx::Unit{}); });
        return rx::Disposable::Create([self, id] {
            if (Button* b = self.Get()) b->onClick_.RemoveListener(id);
        });
    });
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !Operable()) return;
    onClick_.Invoke();
}

}  // namespace ui
