#pragma once

#include <string_view>

#include "framework/core/event/SimpleEventBus.h"
#include "framework/core/event/anchor/IValueEventReader.h"

namespace Dravo::Event {

// Base of the keyed events: one bus per pair of key type and argument type for the whole
// process, so that events of the same types meet without holding each other.
template <class T1, class T2>
class PublicEvent {
public:
    virtual ~PublicEvent() = default;

    // Made on the first use of this pair of types.
    static SimpleEventBus& Bus() {
        static SimpleEventBus bus;
        return bus;
    }

protected:
    PublicEvent() = default;
    PublicEvent(const PublicEvent&) = default;
    PublicEvent& operator=(const PublicEvent&) = default;

    // Where publishes asked to be logged arrive; it writes nothing.
    virtual void Loging(std::string_view callerTitle, const IValueEventReader<T1, T2>& valueEvent,
                        int stackNumber) {
        (void)callerTitle;
        (void)valueEvent;
        (void)stackNumber;
    }
};

}  // namespace Dravo::Event
