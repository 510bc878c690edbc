#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/event/anchor/PublicEvent.h"
#include "framework/core/event/anchor/ValueEvent.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Event {

// Publishes any key. Its receivers hear every free event of the same two types, with no filter;
// they share the bus with the anchors of those types but not their messages.
template <class T1, class T2>
class FreeEvent : public PublicEvent<T1, T2> {
public:
    using Message = std::shared_ptr<ValueEvent<T1, T2>>;

    // Not read by the event; for whoever holds it.
    std::string CallerTitle;

    explicit FreeEvent(bool doLoging) : _doLoging(doLoging) {}

    void Publish(T1 key, T2 argument) {
        auto record = std::make_shared<ValueEvent<T1, T2>>(std::move(key), std::move(argument));
        if (_doLoging) this->Loging("FreeEvent", *record, 3);
        PublicEvent<T1, T2>::Bus().template Publish<Message>(record);
    }

    rx::Observable<Message> ReceiveAsObservable() const {
        return PublicEvent<T1, T2>::Bus().template ReceiveAsObservable<Message>();
    }

private:
    bool _doLoging;
};

}  // namespace Dravo::Event
