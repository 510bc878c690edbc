/*
 * Copies of a token share one state, where callbacks wait under the id their registration keeps.
 */
#include "platform/task/CancellationToken.h"

#include "platform/lang/Exceptions.h"

namespace task {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw lang::OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    if (state_->Canceled) {
        callback();
        return {};
    }
    // With the source gone uncanceled, cancellation can no longer come, so the callback is
    // dropped.
    if (!state_->SourceAlive) return {};
    const std::uint64_t id = state_->NextId++;
    state_->Callbacks.emplace(id, std::move(callback));
    return CancellationTokenRegistration(state_, id);
}

}  // namespace task
