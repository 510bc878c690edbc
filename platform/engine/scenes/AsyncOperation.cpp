/*
 * Queues callbacks until the operation completes, then runs each once.
 */
#include "platform/engine/scenes/AsyncOperation.h"

#include <utility>

#include "platform/engine/log/Debug.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the callbacks run, so one added from inside a callback runs at once instead of
    // joining the emptied list.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (...) {
            Debug::LogException(std::current_exception(), "a completion callback of a scene operation");
        }
    }
}

}  // namespace engine
