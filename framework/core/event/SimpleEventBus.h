#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/rx/subjects/Subject.h"

namespace Dravo::Event {

// One bus for messages of any type, told apart by the type named at the call (not the run-time
// type of the message): Publish<Base>(derived) reaches receivers of Base only.
class SimpleEventBus {
public:
    SimpleEventBus() = default;
    SimpleEventBus(const SimpleEventBus&) = delete;
    SimpleEventBus& operator=(const SimpleEventBus&) = delete;

    template <class T>
    void Publish(const T& message) {
        const auto it = subjects_.find(std::type_index(typeid(T)));
        if (it != subjects_.end()) static_cast<rx::Subject<T>*>(it->second.get())->OnNext(message);
    }

    template <class T>
    rx::Observable<T> ReceiveAsObservable() {
        auto& slot = subjects_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<rx::Subject<T>>();
        return static_cast<rx::Subject<T>*>(slot.get())->AsObservable();
    }

private:
    // Each entry holds an rx::Subject of its key's type; shared_ptr<void> keeps the right deleter.
    std::unordered_map<std::type_index, std::shared_ptr<void>> subjects_;
};

}  // namespace Dravo::Event
