#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observers/Observer.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace Dravo::Utilities {

// The face of a one-shot completion gate for those who wait on it.
class IReadOnlyCommander {
public:
    virtual ~IReadOnlyCommander() = default;

    // A unit and completion once the gate is done; at once for a late subscriber.
    virtual rx::Disposable Subscribe(rx::Observer<rx::Unit> observer) = 0;
    virtual void Dispose() = 0;
    // Turns true after the gate's subscribers have been told.
    virtual rx::ReadOnlyReactiveProperty<bool> IsCompleted() const = 0;
};

}  // namespace Dravo::Utilities
