/*
 * Settles a task's outcome: an error is stored first, then Complete runs the continuation, and a
 * failure still unobserved when the state is destroyed is logged.
 */
#include "platform/task/detail/TaskState.h"

#include "platform/lang/Exceptions.h"

namespace task::detail {

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    // An exception_ptr gives no direct view of its type, so it is rethrown to be matched by a
    // handler.
    try {
        std::rethrow_exception(error);
    } catch (const lang::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    if (error_ && !canceled_ && !observed_) ReportUnobserved(error_);
}

void TaskStateBase::SetError(std::exception_ptr error) {
    // Classified before the move below, which leaves error null.
    canceled_ = IsCancellation(error);
    error_ = std::move(error);
}

void TaskStateBase::Complete() noexcept {
    done_ = true;
    // Moved to a local so the member is already empty while the continuation runs.
    Continuation continuation = std::move(continuation_);
    continuation_ = nullptr;
    if (continuation) continuation(*this);
}

void TaskStateBase::Claim() {
    if (claimed_) throw lang::InvalidOperationException("The task is already awaited or forgotten.");
    claimed_ = true;
}

void TaskStateBase::RethrowIfFailed() {
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
}

void TaskStateBase::Deliver(const std::function<void(std::exception_ptr)>& onError) noexcept {
    // Set on every path, so the destructor does not report the error again.
    observed_ = true;
    if (!error_ || canceled_) return;
    if (!onError) {
        ReportUnobserved(error_);
        return;
    }
    try {
        onError(error_);
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }
}

}  // namespace task::detail
