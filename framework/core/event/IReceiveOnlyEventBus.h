#pragma once

#include "platform/rx/observables/Observable.h"

namespace Dravo::Event {

// The receiving face of an EventBus, for the code that listens.
template <class T>
class IReceiveOnlyEventBus {
public:
    virtual ~IReceiveOnlyEventBus() = default;
    virtual rx::Observable<T> ReceiveAsObservable() = 0;
};

}  // namespace Dravo::Event
