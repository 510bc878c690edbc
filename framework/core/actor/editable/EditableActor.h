#pragma once

#include <memory>

#include "framework/core/actor/ActorBase.h"
#include "framework/core/actor/editable/IArea.h"
#include "framework/core/actor/editable/IEditableActor.h"
#include "framework/core/actor/editable/Sleepiness.h"
#include "framework/core/actor/operator/Editable.h"

namespace Dravo::Actor::Editable {

// An actor that an editor can place and that can sleep. Every concrete actor says what its
// area is and what playing and editing it do.
class EditableActor : public ActorBase, public IEditableActor {
public:
    Dravo::Actor::Operator::Editable Editable;
    Dravo::Actor::Editable::Sleepiness Sleepiness;

    virtual std::shared_ptr<IArea> Area() const = 0;
    virtual void SetArea(std::shared_ptr<IArea> area) = 0;
};

}  // namespace Dravo::Actor::Editable
