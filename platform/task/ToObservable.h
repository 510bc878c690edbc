#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/observers/Observer.h"
#include "platform/rx/subjects/AsyncSubject.h"
#include "platform/task/Task.h"

namespace task {

template <typename T>
using ObservableValue = std::conditional_t<std::is_void_v<T>, rx::Unit, T>;

namespace detail {

template <typename T>
Task<void> Publish(Task<T> task, std::shared_ptr<rx::AsyncSubject<ObservableValue<T>>> subject) {
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            subject->OnNext(rx::Unit{});
        } else {
            subject->OnNext(co_await std::move(task));
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Outside the catch: a subscriber with no error handler rethrows from here, and that failure
    // belongs to the unobserved-error log rather than to this task's result.
    if (error) {
        subject->OnError(error);
    } else {
        subject->OnCompleted();
    }
}

}  // namespace detail

// The task as a stream of one value (rx::Unit for Task<void>) then completion, or its error.
// The first subscription starts the task; every subscriber, late ones included, gets the same
// outcome. Disposing a subscription does not stop the task: cancel its token for that.
template <typename T>
rx::Observable<ObservableValue<T>> ToObservable(Task<T> task) {
    using V = ObservableValue<T>;
    struct Shared {
        Task<T> Pending;
        std::shared_ptr<rx::AsyncSubject<V>> Subject = std::make_shared<rx::AsyncSubject<V>>();
    };
    auto shared = std::make_shared<Shared>();
    shared->Pending = std::move(task);
    return rx::Create<V>([shared](rx::Observer<V> observer) {
        auto subscription = shared->Subject->AsObservable().Subscribe(std::move(observer));
        if (shared->Pending.IsValid()) detail::Publish(std::move(shared->Pending), shared->Subject).Forget();
        return subscription;
    });
}

}  // namespace task
