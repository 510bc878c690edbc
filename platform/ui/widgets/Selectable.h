#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace ui {

class Graphic;

// Base of the widgets a finger operates. A press selects it (in the current event system) when
// it is interactable.
class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Its own flag and every canvas group above it allowing interaction.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override { (void)eventData; }

protected:
    Selectable() = default;
    // Active, enabled and interactable: what a finger needs to operate it.
    bool Operable() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
    engine::Handle<Graphic> targetGraphic_;
};

}  // namespace ui
