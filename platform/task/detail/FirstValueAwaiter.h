#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "platform/lang/Exceptions.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/observers/Observer.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/detail/Resumption.h"
#include "platform/task/detail/TaskPromise.h"

namespace task::detail {

// Subscribes when awaited and resumes with the first value, the stream's error, or an error for
// a stream that completes empty; the subscription ends with the await.
template <typename T>
class FirstValueAwaiter {
public:
    using Outcome = std::variant<std::monostate, T, std::exception_ptr>;

    FirstValueAwaiter(rx::Observable<T> source, CancellationToken token)
        : source_(std::move(source)), token_(std::move(token)) {}
    FirstValueAwaiter(const FirstValueAwaiter&) = delete;
    FirstValueAwaiter& operator=(const FirstValueAwaiter&) = delete;
    // As for the scheduled waits: with the resumption gone the subscription has already ended
    // (this may run inside its release).
    ~FirstValueAwaiter() {
        auto resumption = resumption_.lock();
        registration_.Dispose();
        if (!resumption) return;
        subscription_.Dispose();
        resumption->Detach();
    }

    bool await_ready() {
        if (!token_.IsCancellationRequested()) return false;
        outcome_ = std::make_exception_ptr(lang::OperationCanceledException());
        return true;
    }

    template <TaskPromise P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        auto resumption = std::make_shared<Resumption<Outcome>>(awaiting.promise().Frame(), &outcome_);
        resumption_ = resumption;
        subscription_ = source_.Subscribe(rx::Observer<T>(std::make_shared<Receiver>(resumption)));
        registration_ = token_.Register([resumption] {
            auto keep = resumption;
            keep->Fire(std::make_exception_ptr(lang::OperationCanceledException()));
        });
        return resumption->Suspend();
    }

    T await_resume() {
        if (auto* error = std::get_if<std::exception_ptr>(&outcome_)) std::rethrow_exception(*error);
        return std::move(std::get<T>(outcome_));
    }

private:
    class Receiver final : public rx::detail::ObserverNode<T> {
    public:
        explicit Receiver(std::shared_ptr<Resumption<Outcome>> resumption)
            : resumption_(std::move(resumption)) {}
        void OnNext(const T& value) override { Fire(Outcome(std::in_place_index<1>, value)); }
        void OnError(std::exception_ptr error) override { Fire(Outcome(std::move(error))); }
        void OnCompleted() override {
            Fire(Outcome(
                std::make_exception_ptr(lang::InvalidOperationException("Sequence contains no elements."))));
        }
        // The source is gone: nothing will come, so this wait no longer keeps the frame.
        void Abandon() override { resumption_.reset(); }

    private:
        void Fire(Outcome outcome) {
            if (auto keep = resumption_) keep->Fire(std::move(outcome));
        }
        std::shared_ptr<Resumption<Outcome>> resumption_;
    };

    rx::Observable<T> source_;
    CancellationToken token_;
    Outcome outcome_;
    rx::Disposable subscription_;
    CancellationTokenRegistration registration_;
    std::weak_ptr<Resumption<Outcome>> resumption_;
};

}  // namespace task::detail
