#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/AsyncOperationStatus.h"
#include "platform/assets/detail/OperationLedger.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace assets {

template <class T>
class AsyncOperation;

namespace detail {

template <class T>
struct OperationState {
    T Result{};
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    float Percent = 0;
    bool Done = false;
    bool Released = false;
    std::vector<std::function<void(const AsyncOperation<T>&)>> Callbacks;
    std::shared_ptr<OperationLedger> Ledger;
    rx::ScheduledWorkPtr Work;
};

}  // namespace detail

// A catalogue operation: a size query, a download or a load. It steps in the Update phase of
// the frame loop, from the frame after it was started, until it is done; its completion
// callbacks then run in the order they were added. A started operation runs on whether or not
// anyone holds its handle.
//
// Handles are shared: copies see the same operation. Release ends the catalogue's hold on it
// for every copy; reading a released operation throws lang::InvalidOperationException.
template <class T>
class AsyncOperation {
public:
    using Step = std::function<bool(detail::OperationState<T>&)>;
    using Callback = std::function<void(const AsyncOperation&)>;

    AsyncOperation() = default;

    bool IsValid() const { return state_ && !state_->Released; }
    bool isDone() const { return Valid().Done; }
    float percentComplete() const { return Valid().Percent; }
    AsyncOperationStatus status() const { return Valid().Status; }
    // The outcome once it has succeeded; T{} before and on failure.
    const T& result() const { return Valid().Result; }

    // Runs the callback once the operation is done, at once when it is done already. A callback
    // that throws is logged and the others still run.
    void OnCompleted(Callback callback) const {
        auto& state = Valid();
        if (state.Done) {
            Invoke(callback, *this);
            return;
        }
        state.Callbacks.push_back(std::move(callback));
    }

    // Idempotent. An operation still running stops stepping and never completes.
    void Release() {
        if (!state_ || state_->Released) return;
        state_->Released = true;
        state_->Callbacks.clear();
        if (state_->Work) state_->Work->Cancel();
        if (state_->Ledger) --state_->Ledger->Live;
    }

    // Catalogue side: a new operation whose `step` runs once per frame until it returns true
    // (done). Throws lang::InvalidOperationException when no frame scheduler runs.
    static AsyncOperation Start(std::shared_ptr<detail::OperationLedger> ledger, Step step) {
        rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
        if (scheduler == nullptr) throw lang::InvalidOperationException("assets: no frame loop runs");
        auto state = std::make_shared<detail::OperationState<T>>();
        state->Ledger = std::move(ledger);
        if (state->Ledger) ++state->Ledger->Live;
        // The scheduled work holds the state, so the operation runs on without a handle. Once the
        // work is let go unfinished (the frame loop has ended), nothing will complete the operation:
        // its callbacks go with the work, so the waits they resume (and the frames of those, which
        // may hold this operation) are freed, not kept in a cycle.
        auto orphaned = std::shared_ptr<void>(nullptr, [weak = std::weak_ptr(state)](void*) {
            if (auto left = weak.lock(); left && !left->Done) left->Callbacks.clear();
        });
        state->Work = scheduler->Every(rx::FramePhase::Update, [state, orphaned, step = std::move(step)]() mutable {
            if (state->Done || state->Released) return;
            bool done = false;
            try {
                done = step(*state);
            } catch (...) {
                engine::Debug::LogException(std::current_exception(), "a step of an asset operation");
                state->Status = AsyncOperationStatus::Failed;
                done = true;
            }
            if (!done) return;
            state->Done = true;
            if (state->Status == AsyncOperationStatus::None) state->Status = AsyncOperationStatus::Succeeded;
            state->Work->Cancel();
            auto callbacks = std::move(state->Callbacks);
            state->Callbacks.clear();
            const AsyncOperation handle(state);
            for (auto& callback : callbacks) {
                if (state->Released) break;
                Invoke(callback, handle);
            }
        });
        return AsyncOperation(std::move(state));
    }

private:
    explicit AsyncOperation(std::shared_ptr<detail::OperationState<T>> state) : state_(std::move(state)) {}

    detail::OperationState<T>& Valid() const {
        if (!IsValid())
            throw lang::InvalidOperationException("Attempting to use an invalid operation handle.");
        return *state_;
    }
    static void Invoke(const Callback& callback, const AsyncOperation& handle) {
        try {
            callback(handle);
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "a completion callback of an asset operation");
        }
    }

    std::shared_ptr<detail::OperationState<T>> state_;
};

}  // namespace assets
