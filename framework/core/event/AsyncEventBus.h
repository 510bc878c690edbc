#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/event/IReadOnlyAsyncEventBus.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/WhenAll.h"

namespace Dravo::Event {

// Asynchronous typed bus. Publishing calls every receiver at once, in registration order, inside
// the publish call itself, and returns one stream that subscribes all their streams together and
// gives one unit when the last has completed (at once with no receiver); the first error ends it.
// Work a receiver does before returning its stream runs even if nobody subscribes the result.
//
// The receiver list is replaced, never changed in place: a publish under way keeps the list it
// started with, so a receiver added during it is not called and one removed is still awaited.
template <class T>
class AsyncEventBus : public IReadOnlyAsyncEventBus<T> {
public:
    using typename IReadOnlyAsyncEventBus<T>::Receiver;

    AsyncEventBus() : broker_(std::make_shared<Broker>()) {}
    AsyncEventBus(const AsyncEventBus&) = delete;
    AsyncEventBus& operator=(const AsyncEventBus&) = delete;

    rx::Disposable Recieve(Receiver receiver) override {
        const std::uint64_t id = broker_->NextId++;
        auto list = std::make_shared<List>(*broker_->Receivers);
        list->push_back({id, std::move(receiver)});
        broker_->Receivers = std::move(list);
        return rx::Disposable::Create([weak = std::weak_ptr<Broker>(broker_), id] {
            if (auto broker = weak.lock()) {
                auto list = std::make_shared<List>(*broker->Receivers);
                std::erase_if(*list, [id](const Entry& e) { return e.Id == id; });
                broker->Receivers = std::move(list);
            }
        });
    }

    // A receiver that throws makes this call throw; the receivers after it are not called.
    rx::Observable<rx::Unit> PublishAsyncAsObservable(const T& message) {
        const std::shared_ptr<const List> list = broker_->Receivers;
        if (list->empty()) return rx::Return(rx::Unit{});
        std::vector<rx::Observable<rx::Unit>> streams;
        streams.reserve(list->size());
        for (const Entry& entry : *list) streams.push_back(entry.Call(message));
        return rx::WhenAll(std::move(streams));
    }

private:
    struct Entry {
        std::uint64_t Id;
        Receiver Call;
    };
    using List = std::vector<Entry>;
    struct Broker {
        std::shared_ptr<const List> Receivers = std::make_shared<const List>();
        std::uint64_t NextId = 1;
    };

    std::shared_ptr<Broker> broker_;
};

}  // namespace Dravo::Event
