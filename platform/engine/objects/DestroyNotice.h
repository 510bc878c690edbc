#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/events/Event.h"

namespace engine {

// What an object or component does when it is destroyed: tell its destroy listeners, then
// dispose what was bound to its lifetime, each once, in the order added. Anything bound or
// listening after that is handled at once.
class DestroyNotice {
public:
    Connection Connect(std::function<void()> listener) {
        if (fired_) {
            listener();
            return {};
        }
        return listeners_.Connect(std::move(listener));
    }

    // D is any move-only disposable with Dispose().
    template <typename D>
    void AddDisposable(D disposable) {
        if (fired_) {
            disposable.Dispose();
            return;
        }
        disposers_.push_back([held = std::make_shared<D>(std::move(disposable))] { held->Dispose(); });
    }

    bool fired() const { return fired_; }

    // Engine side. Exceptions of listeners and disposals go to the engine log.
    void Fire();

private:
    Event<> listeners_;
    std::vector<std::function<void()>> disposers_;
    bool fired_ = false;
};

}  // namespace engine
