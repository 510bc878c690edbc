#pragma once

#include <exception>
#include <memory>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx::detail {

// source (cold)  : --1--#   --1--#   --1--2--|
// Retry(3)       : --1-----1-------1--2--|      subscribes at most 3 times; the last error passes
// Retry()        : resubscribes after every error
// Values from failed attempts have been delivered already. A source that fails inside Subscribe
// is resubscribed in a loop, not by recursion.
// Cost: one allocation per subscription and one per attempt; none per value.
// A negative count throws ArgumentOutOfRangeException; Retry(0) is Empty.
template <class T>
struct RetryOp {
    struct State {
        Observable<T> source;
        Observer<T> down;
        SerialDisposable current;
        int left = 0;  // attempts still allowed; negative: no limit
        bool running = false;
        bool again = false;
        void Dispose() { current.Dispose(); }
    };

    static void Attempt(const std::shared_ptr<State>& state) {
        if (state->running) {
            state->again = true;  // the loop below is under way further up the stack
            return;
        }
        state->running = true;
        do {
            state->again = false;
            if (state->down.IsStopped() || state->current.IsDisposed()) break;
            if (state->left > 0) --state->left;
            auto subscription = state->source.Subscribe(
                Observer<T>::Make([state](const T& value) { state->down.OnNext(value); },
                                  [state](std::exception_ptr error) {
                                      if (state->left == 0)
                                          state->down.OnError(error);
                                      else
                                          Attempt(state);
                                  },
                                  [state] { state->down.OnCompleted(); }));
            state->current.Set(std::move(subscription));
        } while (state->again);
        state->running = false;
    }

    static Observable<T> Apply(const Observable<T>& source, int attempts) {
        if (attempts < -1) throw lang::ArgumentOutOfRangeException("rx: Retry count is negative");
        if (attempts == 0) return Empty<T>();
        return Create<T>([source, attempts](Observer<T> down) {
            auto state = std::make_shared<State>();
            state->source = source;
            state->down = std::move(down);
            state->left = attempts;
            Attempt(state);
            return DisposeWeakly(state);
        });
    }
};

}  // namespace rx::detail
