#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/log/Debug.h"
#include "platform/rx/Rx.h"

namespace Puzzle::Scripts {

// Actors in turn, with the current one. Past the last, the last stays current and HasActor turns
// false: the game is lost only then.
template <typename T>
class ActorList {
public:
    explicit ActorList(std::vector<std::shared_ptr<T>> actors) : _actors(std::move(actors)) {
        if (!_actors.empty()) _actor.SetValue(_actors.front());
    }

    const rx::ReactiveProperty<std::shared_ptr<T>>& Actor() const { return _actor; }
    bool HasActor() const { return _index >= 0 && _index < static_cast<std::int32_t>(_actors.size()); }
    std::int32_t Count() const { return static_cast<std::int32_t>(_actors.size()); }

    void SetIndex(std::int32_t index) {
        if (index < 0 || index >= Count()) return;
        _index = index;
        _actor.SetValue(_actors[index]);
    }
    void SetActor(std::shared_ptr<T> actor) { _actor.SetValueAndForceNotify(std::move(actor)); }
    void RemoveHead() {
        ++_index;
        if (!HasActor()) return;
        engine::Debug::Log("セット");
        _actor.SetValue(_actors[_index]);
    }
    // One inner stream per subscription, holding the current actor; never ends.
    rx::Observable<rx::Observable<std::shared_ptr<T>>> ReadActorAsObservable() const {
        auto current = _actor.Value();
        using Inner = rx::Observable<std::shared_ptr<T>>;
        return rx::Create<Inner>([current](rx::Observer<Inner> observer) {
            observer.OnNext(rx::Return(current));
            // Holding the observer keeps the stream open until the subscriber lets go.
            return rx::Disposable::Create([observer] { (void)observer; });
        });
    }

private:
    std::int32_t _index = 0;
    std::vector<std::shared_ptr<T>> _actors;
    rx::ReactiveProperty<std::shared_ptr<T>> _actor{nullptr};
};

}  // namespace Puzzle::Scripts
