#pragma once

namespace Dravo::Event {

// The publishing face of an EventBus, for the code that announces.
template <class T>
class IPublishOnlyEventBus {
public:
    virtual ~IPublishOnlyEventBus() = default;
    virtual void Publish(const T& message) = 0;
};

}  // namespace Dravo::Event
