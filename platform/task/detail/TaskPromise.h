#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/task/detail/FrameOwner.h"
#include "platform/task/detail/TaskState.h"

namespace task {
template <typename T>
class Task;
}

namespace task::detail {

// What every task frame has: lazy start, its outcome in a shared state, and a weak reference to
// its own owner, which the awaiters lock to hand ownership to whoever will resume the frame.
class PromiseBase {
public:
    explicit PromiseBase(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (!state_->IsDone()) state_->Abandon();
    }

    std::suspend_always initial_suspend() noexcept { return {}; }

    // Completing here runs the awaiting side inside this call; the frame itself stays suspended
    // and goes when its current owner (the one that resumed it) lets go.
    auto final_suspend() noexcept {
        struct Final {
            TaskStateBase* State;
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { State->Complete(); }
            void await_resume() noexcept {}
        };
        return Final{state_.get()};
    }

    void unhandled_exception() noexcept { state_->SetError(std::current_exception()); }

    FrameRef Frame() const { return self_.lock(); }

protected:
    FrameRef Own(std::coroutine_handle<> handle) {
        auto owner = std::make_shared<FrameOwner>(handle);
        self_ = owner;
        return owner;
    }

    std::shared_ptr<TaskStateBase> state_;

private:
    std::weak_ptr<FrameOwner> self_;
};

template <typename T>
class Promise : public PromiseBase {
public:
    Promise() : PromiseBase(std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object();

    template <typename U = T>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*state_).SetValue(std::forward<U>(value));
    }
};

template <>
class Promise<void> : public PromiseBase {
public:
    Promise() : PromiseBase(std::make_shared<TaskState<void>>()) {}

    Task<void> get_return_object();

    void return_void() {}
};

template <typename P>
concept TaskPromise = std::derived_from<P, PromiseBase>;

}  // namespace task::detail
