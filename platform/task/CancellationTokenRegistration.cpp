#include "platform/task/CancellationTokenRegistration.h"

#include <utility>

namespace task {

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::exchange(other.state_, {})), id_(other.id_) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::exchange(other.state_, {});
        id_ = other.id_;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    // Moved out first: erasing may destroy a callback that owns this registration's owner.
    auto state = std::exchange(state_, {}).lock();
    if (!state) return;
    auto node = state->Callbacks.extract(id_);
}

}  // namespace task
