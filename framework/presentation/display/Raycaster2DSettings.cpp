/*
 * Makes sure the object has a 2D physics raycaster when it wakes and sets which layers it can hit.
 */
#include "framework/presentation/display/Raycaster2DSettings.h"

#include "platform/engine/objects/GameObject.h"

namespace Dravo::Utilities::Display {

void Raycaster2DSettings::Awake() {
    ui::Physics2DRaycaster* raycaster = GetComponent<ui::Physics2DRaycaster>();
    if (raycaster == nullptr) raycaster = gameObject().AddComponent<ui::Physics2DRaycaster>();
    _raycaster = raycaster;
    // Runs after _raycaster is set, as ChangeMask does nothing on an empty handle. 1 << 2 is 4,
    // and ~4 clears bit 2 alone.
    ChangeMask(~(std::int32_t{1} << IgnoreLaycasterLayer));
}

void Raycaster2DSettings::ChangeMask(std::int32_t mask) {
    if (ui::Physics2DRaycaster* raycaster = _raycaster.Get()) raycaster->SetEventMask(mask);
}

}  // namespace Dravo::Utilities::Display
