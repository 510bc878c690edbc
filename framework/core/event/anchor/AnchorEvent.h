#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/event/anchor/IValueEventAnchor.h"
#include "framework/core/event/anchor/PublicEvent.h"
#include "framework/core/event/anchor/ValueEvent.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::Event {

// An event fixed to one key. Anchors of the same types and equal keys are one channel: a
// receiver of either hears the publishes of both. Delivery is synchronous.
//
// The anchor reuses one record for all its publishes: a receiver that keeps the record sees the
// argument of the latest publish, not of the one that reached it.
template <class T1, class T2>
class AnchorEvent : public PublicEvent<T1, T2> {
public:
    using Message = std::shared_ptr<IValueEventAnchor<T1, T2>>;

    // Not read by the event; for whoever holds it.
    std::string CallerTitle;

    explicit AnchorEvent(T1 key) : _valueEvent(std::make_shared<ValueEvent<T1, T2>>(std::move(key))) {}

    void Publish(T2 argument, bool doLoging) {
        _valueEvent->SetArgument(std::move(argument));
        if (doLoging) this->Loging("AnchorEvent", *_valueEvent, 3);
        PublicEvent<T1, T2>::Bus().template Publish<Message>(_valueEvent);
    }

    rx::Observable<Message> ReceiveAsObservable() const {
        return PublicEvent<T1, T2>::Bus().template ReceiveAsObservable<Message>().Where(
            [key = _valueEvent->Key()](const Message& message) { return message->Key() == key; });
    }

private:
    std::shared_ptr<ValueEvent<T1, T2>> _valueEvent;
};

}  // namespace Dravo::Event
