#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/lang/Exceptions.h"
#include "platform/task/detail/FrameOwner.h"
#include "platform/task/detail/TaskPromise.h"
#include "platform/task/detail/TaskState.h"

namespace task {

namespace detail {
template <typename T>
class JoinAwaiter;
}

// An awaitable piece of main-thread work, written as a coroutine returning Task<T>.
//
// Lazy: the body does not run until the task is awaited, started (Start) or forgotten (Forget);
// it then runs synchronously up to its first wait. Waits resume from the frame loop (or from the
// stream or cancellation that ends them), never from a thread of our own.
//
// The handle holds the outcome, not the running work: dropping a handle that has not started
// discards the work unrun; dropping one that has started lets it run on, and a failure nobody
// awaited is logged. To stop started work, cancel the token it was given: the wait raises
// lang::OperationCanceledException in the task, which ends as canceled.
//
// A task has one consumer: awaiting it twice, or awaiting a forgotten task, throws
// lang::InvalidOperationException. Only this library's awaitables may be awaited inside a task.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool IsValid() const { return state_ != nullptr; }
    bool IsStarted() const { return state_ && !frame_; }
    bool IsCompleted() const { return state_ && state_->IsDone(); }
    bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    bool IsCanceled() const { return state_ && state_->IsCanceled(); }

    // Runs the body up to its first wait, if it has not started yet.
    void Start() {
        Require();
        if (frame_) detail::Resume(std::move(frame_));
    }

    // Starts the task and lets it run on its own. A failure goes to `onError`, or to the
    // unobserved-error log when there is none; cancellation is no failure and is dropped.
    // The handle is empty afterwards.
    void Forget(std::function<void(std::exception_ptr)> onError = {}) {
        Require();
        state_->Claim();
        auto state = std::move(state_);
        auto frame = std::move(frame_);
        if (state->IsDone()) {
            state->Deliver(onError);
            return;
        }
        state->SetContinuation(
            [onError = std::move(onError)](detail::TaskStateBase& done) { done.Deliver(onError); });
        if (frame) detail::Resume(std::move(frame));
    }

    class Awaiter {
    public:
        Awaiter(std::shared_ptr<detail::TaskState<T>> state, detail::FrameRef frame)
            : state_(std::move(state)), frame_(std::move(frame)) {}

        bool await_ready() const { return !frame_ && state_->IsDone(); }

        template <detail::TaskPromise P>
        bool await_suspend(std::coroutine_handle<P> awaiting) {
            if (frame_) {
                detail::Resume(std::move(frame_));
                if (state_->IsDone()) return false;
            }
            state_->SetContinuation([frame = awaiting.promise().Frame()](detail::TaskStateBase&) mutable {
                detail::Resume(std::move(frame));
            });
            return true;
        }

        T await_resume() { return state_->TakeResult(); }

    private:
        std::shared_ptr<detail::TaskState<T>> state_;
        detail::FrameRef frame_;
    };

    Awaiter operator co_await() {
        Require();
        state_->Claim();
        return Awaiter(state_, std::move(frame_));
    }

private:
    friend class detail::Promise<T>;
    template <typename U>
    friend class detail::JoinAwaiter;

    Task(std::shared_ptr<detail::TaskState<T>> state, detail::FrameRef frame)
        : state_(std::move(state)), frame_(std::move(frame)) {}

    void Require() const {
        if (!state_) throw lang::InvalidOperationException("The task is empty.");
    }

    std::shared_ptr<detail::TaskState<T>> state_;
    detail::FrameRef frame_;  // set until the task starts
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskState<T>>(state_),
                   Own(std::coroutine_handle<Promise<T>>::from_promise(*this)));
}

inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskState<void>>(state_),
                      Own(std::coroutine_handle<Promise<void>>::from_promise(*this)));
}

}  // namespace detail

}  // namespace task
