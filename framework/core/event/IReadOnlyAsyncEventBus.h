#pragma once

#include <functional>

#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Event {

// The face of an AsyncEventBus handed to the code that takes part: a receiver gets each message
// and returns the stream of its work; the publisher waits for every such stream to complete.
template <class T>
class IReadOnlyAsyncEventBus {
public:
    using Receiver = std::function<rx::Observable<rx::Unit>(const T&)>;

    virtual ~IReadOnlyAsyncEventBus() = default;
    // Registers at the end of the list; disposing the handle removes the receiver.
    virtual rx::Disposable Recieve(Receiver receiver) = 0;
};

}  // namespace Dravo::Event
