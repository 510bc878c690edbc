/*
 * Switches an actor's editing permissions in two presets. Only the allowing one touches CanMove,
 * so denying after allowing leaves moving permitted.
 */
#include "framework/core/actor/operator/Editable.h"

namespace Dravo::Actor::Operator {

void Editable::SetAllBasicOptionDenied() {
    CanDelete = false;
    CanRotate = false;
    CanScale = false;
    CanFrontSurface = true;
    CanBackSurface = true;
}

void Editable::SetBasicOptionAllow() {
    CanFrontSurface = true;
    CanBackSurface = true;
    CanDelete = true;
    CanRotate = true;
    CanScale = true;
    CanMove = true;
}

}  // namespace Dravo::Actor::Operator
