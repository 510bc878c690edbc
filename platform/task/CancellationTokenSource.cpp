/*
 * Cancels tokens through the state they share with their source: Cancel sets the flag and drains
 * the callbacks, while Release drops those that have not run.
 */
#include "platform/task/CancellationTokenSource.h"

#include <exception>
#include <utility>

namespace task {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() { Release(); }

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Release();
        state_ = std::move(other.state_);
    }
    return *this;
}

void CancellationTokenSource::Cancel() {
    if (!state_ || state_->Canceled) return;
    // Set before the callbacks run, so a nested Cancel returns at the check above.
    state_->Canceled = true;
    auto state = state_;  // a callback may destroy this source
    std::exception_ptr first;
    // Tested afresh each round: a callback that destroys this source empties the map through
    // Release, which ends the loop.
    while (!state->Callbacks.empty()) {
        // Extracted first, so the callback may change the map while it runs.
        auto node = state->Callbacks.extract(state->Callbacks.begin());
        try {
            node.mapped()();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void CancellationTokenSource::Release() noexcept {
    if (!state_) return;
    state_->SourceAlive = false;
    // Destroyed outside the map: a callback's destruction may free a frame that unregisters.
    auto callbacks = std::move(state_->Callbacks);
    state_->Callbacks.clear();
    state_.reset();
}

}  // namespace task
