#pragma once

#include <functional>
#include <memory>

#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/detail/CancellationState.h"

namespace task {

// Cheap to copy. A default token is never canceled. Canceling a source raises
// lang::OperationCanceledException in the waits given its tokens.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->Canceled; }
    // False for the default token and once its source has gone uncanceled.
    bool CanBeCanceled() const { return state_ && (state_->Canceled || state_->SourceAlive); }
    // Throws lang::OperationCanceledException when canceled.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` at cancellation, or at once when already canceled (then the registration is
    // empty). Callbacks run in registration order.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace task
