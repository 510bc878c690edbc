#pragma once

#include <memory>

#include "platform/task/CancellationToken.h"
#include "platform/task/detail/CancellationState.h"

namespace task {

// Owns the cancellation of its tokens. Destroying it without Cancel leaves them uncanceled for
// good and drops their callbacks unrun. A moved-from source may only be destroyed or assigned to.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_ && state_->Canceled; }

    // Marks the tokens canceled and runs their callbacks, in registration order, each once; a
    // callback removed by an earlier one does not run. Later calls do nothing. When callbacks
    // throw, all still run and the first exception is rethrown.
    void Cancel();

private:
    void Release() noexcept;

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace task
