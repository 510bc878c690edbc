#pragma once

namespace Dravo::Actor::Operator {

// What an editor may do with an actor.
class Editable {
public:
    float MaxScale = 0;
    float MinScale = 0;
    bool CanDelete = false;
    bool CanRotate = false;
    bool CanScale = false;
    bool CanMove = false;
    bool CanFrontSurface = false;
    bool CanBackSurface = false;

    // No delete, rotate or scale; both surfaces allowed; moving and the scales left as they are.
    void SetAllBasicOptionDenied();
    // Everything allowed but the scales, which are left as they are.
    void SetBasicOptionAllow();
};

}  // namespace Dravo::Actor::Operator
