#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx {

namespace detail {

// a          : --1--2--|
// b          :          --3--|       (subscribed when a completes)
// Concat     : --1--2----3--|
// Sources that complete inside Subscribe are chained in a loop, not by recursion.
// Cost: one allocation per subscription and one per source; none per value.
template <class T>
struct ConcatOp {
    struct State {
        std::vector<Observable<T>> sources;
        std::size_t next = 0;
        Observer<T> down;
        SerialDisposable current;
        bool running = false;
        bool again = false;
        void Dispose() { current.Dispose(); }
    };

    static void SubscribeNext(const std::shared_ptr<State>& state) {
        if (state->running) {
            state->again = true;
            return;
        }
        state->running = true;
        do {
            state->again = false;
            if (state->down.IsStopped() || state->current.IsDisposed()) break;
            if (state->next == state->sources.size()) {
                state->down.OnCompleted();
                break;
            }
            const Observable<T> source = state->sources[state->next++];
            state->current.Set(
                source.Subscribe(Observer<T>::Make([state](const T& value) { state->down.OnNext(value); },
                                                   [state](std::exception_ptr e) { state->down.OnError(e); },
                                                   [state] { SubscribeNext(state); })));
        } while (state->again);
        state->running = false;
    }

    static Observable<T> Apply(std::vector<Observable<T>> sources) {
        return Create<T>([sources = std::move(sources)](Observer<T> down) {
            auto state = std::make_shared<State>();
            state->sources = sources;
            state->down = std::move(down);
            SubscribeNext(state);
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// Concat({a, b, ...}): see Observable::Concat. An empty list completes at once.
template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
    return detail::ConcatOp<T>::Apply(std::move(sources));
}

}  // namespace rx
