#pragma once

#include <functional>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/objects/BlockPool.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace engine {

// What an object or component does when it is destroyed: tell its destroy listeners, then
// dispose what was bound to its lifetime, each once, in the order added. Anything bound or
// listening after that is handled at once.
class DestroyNotice {
public:
    Connection Connect(std::function<void()> listener);
    void AddDisposable(rx::Disposable disposable);
    // One unit and completion when the owner is destroyed (at once if it already has been).
    // `alive` is the owner's life token: a subscription made after the owner was freed completes
    // at once too.
    static rx::Observable<rx::Unit> AsObservable(DestroyNotice& notice, lang::LifeToken::Watcher alive);

    bool fired() const { return fired_; }

    // Engine side. Exceptions of listeners and disposals go to the engine log.
    void Fire();

private:
    Event<> listeners_;
    std::vector<rx::Disposable, PoolAllocator<rx::Disposable>> disposables_;
    bool fired_ = false;
};

}  // namespace engine
