#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx {

namespace detail {

// Shared by Merge and SelectMany: inner streams run side by side; the result completes when
// every one of them (and the outer stream, for SelectMany) has completed; the first error ends
// it and disposes the rest.
template <class U>
struct MergeState : std::enable_shared_from_this<MergeState<U>> {
    Observer<U> down;
    CompositeDisposable subscriptions;
    int active = 0;

    void Dispose() { subscriptions.Dispose(); }
    void Fail(std::exception_ptr error) {
        down.OnError(std::move(error));
        Dispose();
    }
    void Done() {
        if (--active == 0) down.OnCompleted();
    }
    void Add(const Observable<U>& inner) {
        ++active;
        auto self = this->shared_from_this();
        subscriptions.Add(inner.Subscribe(
            Observer<U>::Make([self](const U& value) { self->down.OnNext(value); },
                              [self](std::exception_ptr e) { self->Fail(e); }, [self] { self->Done(); })));
    }
};

// a        : --1-----3--|
// b        : ----2-------4--|
// Merge    : --1-2---3---4--|
// Cost: one allocation per subscription and one per source; none per value.
template <class T>
struct MergeOp {
    static Observable<T> Apply(std::vector<Observable<T>> sources) {
        return Create<T>([sources = std::move(sources)](Observer<T> down) {
            auto state = std::make_shared<MergeState<T>>();
            state->down = std::move(down);
            state->active =
                1;  // held while subscribing, so a source completing inside Subscribe does not end it
            for (const auto& source : sources) {
                if (state->down.IsStopped()) break;
                state->Add(source);
            }
            state->Done();
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// Merge({a, b, ...}): see Observable::Merge. An empty list completes at once.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return detail::MergeOp<T>::Apply(std::move(sources));
}

}  // namespace rx
