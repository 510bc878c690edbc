#pragma once

#include <optional>

#include "framework/core/event/IPublishOnlyEventBus.h"
#include "framework/core/event/IReceiveOnlyEventBus.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Event {

// Synchronous typed bus without history: a message reaches the receivers subscribed at the
// moment of Publish, in subscription order, before Publish returns. The subject is made by the
// first receive, so a message published before anybody ever received is dropped.
template <class T>
class EventBus : public IPublishOnlyEventBus<T>, public IReceiveOnlyEventBus<T> {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    void Publish(const T& message) override {
        if (subject_) subject_->OnNext(message);
    }
    rx::Observable<T> ReceiveAsObservable() override {
        if (!subject_) subject_.emplace();
        return subject_->AsObservable();
    }

private:
    std::optional<rx::Subject<T>> subject_;
};

}  // namespace Dravo::Event
