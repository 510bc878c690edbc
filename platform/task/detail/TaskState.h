#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace task::detail {

// The outcome of one task, shared by its handle and its frame, apart from the frame so that a
// handle never keeps a started frame alive.
class TaskStateBase {
public:
    // Runs once when the task ends; dropped unrun when the frame is destroyed before it ends.
    using Continuation = std::function<void(TaskStateBase&)>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // An error nobody awaited or handled is reported to the unobserved-error sink here.
    ~TaskStateBase();

    bool IsDone() const { return done_; }
    bool IsFaulted() const { return done_ && error_ && !canceled_; }
    bool IsCanceled() const { return done_ && canceled_; }
    const std::exception_ptr& Error() const { return error_; }

    void SetError(std::exception_ptr error);
    void Complete() noexcept;
    // The frame went without ending: no continuation will ever run.
    void Abandon() noexcept {
        abandoned_ = true;
        continuation_ = nullptr;
    }
    void SetContinuation(Continuation continuation) {
        if (!abandoned_) continuation_ = std::move(continuation);
    }

    // One consumer per task: an await, a Forget or a conversion. A second throws.
    void Claim();
    void MarkObserved() { observed_ = true; }
    void RethrowIfFailed();
    // Hands a failure to `onError`; cancellation is not a failure. Without a handler, or when the
    // handler itself throws, the failure goes to the unobserved-error sink.
    void Deliver(const std::function<void(std::exception_ptr)>& onError) noexcept;

private:
    std::exception_ptr error_;
    Continuation continuation_;
    bool done_ = false;
    bool canceled_ = false;
    bool abandoned_ = false;
    bool claimed_ = false;
    bool observed_ = false;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    template <typename U>
    void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void TakeResult() { RethrowIfFailed(); }
};

// Reports a failure that no one will see otherwise: to the engine's error log.
void ReportUnobserved(const std::exception_ptr& error) noexcept;

}  // namespace task::detail
