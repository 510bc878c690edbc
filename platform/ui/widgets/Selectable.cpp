/*
 * Decides whether a widget may be operated, and makes a left press on an operable one the current
 * event system's selection.
 */
#include "platform/ui/widgets/Selectable.h"

#include "platform/ui/core/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Graphic.h"

namespace ui {

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !Operable()) return;
    // Without a current event system the press selects nothing.
    if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(&gameObject());
}

}  // namespace ui
