#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/detail/Resumption.h"

namespace task::detail {

// Starts every task in order, then waits until all have ended or one has failed. It observes
// every outcome, so failures after the first one are not reported as unobserved.
template <typename T>
class JoinAwaiter {
public:
    explicit JoinAwaiter(std::vector<Task<T>>& tasks) : tasks_(tasks) {}
    JoinAwaiter(const JoinAwaiter&) = delete;
    JoinAwaiter& operator=(const JoinAwaiter&) = delete;
    ~JoinAwaiter() {
        if (auto resumption = resumption_.lock()) resumption->Detach();
    }

    bool await_ready() const { return tasks_.empty(); }

    template <TaskPromise P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        auto join = std::make_shared<Join>(tasks_.size(), awaiting.promise().Frame(), &error_);
        resumption_ = join->Waiting;
        for (Task<T>& task : tasks_) {
            task.Require();
            if (task.frame_) Resume(std::move(task.frame_));
            if (task.state_->IsDone()) {
                join->ChildDone(*task.state_);
            } else {
                task.state_->SetContinuation([join](TaskStateBase& done) {
                    auto keep = join;
                    keep->ChildDone(done);
                });
            }
        }
        return join->Waiting->Suspend();
    }

    void await_resume() {
        if (error_) std::rethrow_exception(error_);
    }

private:
    // Shared by the children's continuations only; the awaiter holds a weak reference.
    struct Join {
        Join(std::size_t count, FrameRef frame, std::exception_ptr* error)
            : Remaining(count), Waiting(std::make_shared<Resumption<std::exception_ptr>>(frame, error)) {}

        void ChildDone(TaskStateBase& child) {
            child.MarkObserved();
            if (child.Error()) {
                Waiting->Fire(child.Error());
            } else if (--Remaining == 0) {
                Waiting->Fire(nullptr);
            }
        }

        std::size_t Remaining;
        std::shared_ptr<Resumption<std::exception_ptr>> Waiting;
    };

    std::vector<Task<T>>& tasks_;
    std::exception_ptr error_;
    std::weak_ptr<Resumption<std::exception_ptr>> resumption_;
};

}  // namespace task::detail
