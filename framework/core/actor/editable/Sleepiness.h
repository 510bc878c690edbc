#pragma once

#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Actor::Editable {

// Whether an actor is awake; asleep at first.
class Sleepiness {
public:
    rx::ReactiveProperty<bool> IsAwake{false};

    void WakeUp() { IsAwake.SetValue(true); }
    void Sleep() { IsAwake.SetValue(false); }
};

}  // namespace Dravo::Actor::Editable
