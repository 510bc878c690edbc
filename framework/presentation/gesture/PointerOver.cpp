/*
 * Answers whether a screen point or the first finger is on the UI, asking the current event system
 * afresh on each call.
 */
#include "framework/presentation/gesture/PointerOver.h"

#include "platform/engine/device/Input.h"
#include "platform/ui/core/LayerMask.h"
#include "platform/ui/events/EventSystem.h"

namespace Dravo::Gesture {

bool PointerOver::IsUiHit(engine::Vector2 screenPoint) {
    const ui::EventSystem* system = ui::EventSystem::current();
    const std::int32_t layer = ui::LayerMask::NameToLayer(HeaderLayerName);
    // A negative index means that no layer has this name, so nothing can match.
    if (system == nullptr || layer < 0) return false;
    ui::PointerEventData probe;
    probe.position = screenPoint;
    // The hits are searched beyond the first, so a header object beneath another graphic still
    // counts.
    for (const ui::RaycastResult& hit : system->RaycastAll(probe))
        if (hit.gameObject && hit.gameObject->layer() == layer) return true;
    return false;
}

bool PointerOver::IsPointerOverUi() {
    const ui::EventSystem* system = ui::EventSystem::current();
    if (system == nullptr) return false;
    // Comes before the touch test, so a selected object gives true even with no finger down.
    if (system->currentSelectedGameObject() != nullptr) return true;
    if (engine::Input::Current().touchCount() == 0) return false;
    return system->IsPointerOverGameObject(0);
}

}  // namespace Dravo::Gesture
