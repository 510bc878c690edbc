#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx::detail {

// source              : --1--2--|
// f(2)                :          --a--b|
// ContinueWith(f)     : ----------a--b|     f gets the last value, at the source's completion
// source              : -----|
// ContinueWith(f)     : -----|              no value: f is not called, the result completes
// ContinueWith(other) : the same with `other` in place of f(last).
// Cost: one allocation per subscription; per value, one copy (the last one is kept). A selector
// that throws ends the stream with its exception.
template <class T>
struct ContinueWithOp {
    template <class U>
    struct State {
        Observer<U> down;
        std::optional<T> last;
        SerialDisposable current;
        bool switched = false;
        void Dispose() { current.Dispose(); }
    };

    template <class F>
    static auto Apply(const Observable<T>& source, F selectorOrObservable) {
        if constexpr (IsObservable<F>::value) {
            return Apply(source, [other = std::move(selectorOrObservable)](const T&) { return other; });
        } else {
            using O = std::decay_t<std::invoke_result_t<F&, const T&>>;
            static_assert(IsObservable<O>::value, "ContinueWith needs a selector returning an Observable");
            using U = typename O::ValueType;
            return Create<U>([source, selector = std::move(selectorOrObservable)](Observer<U> down) {
                auto state = std::make_shared<State<U>>();
                state->down = std::move(down);
                auto first = source.Subscribe(
                    Observer<T>::Make([state](const T& value) { state->last = value; },
                                      [state](std::exception_ptr e) { state->down.OnError(e); },
                                      [state, selector]() mutable {
                                          if (!state->last) {
                                              state->down.OnCompleted();
                                              return;
                                          }
                                          O next;
                                          try {
                                              next = selector(*state->last);
                                          } catch (...) {
                                              state->down.OnError(std::current_exception());
                                              return;
                                          }
                                          state->switched = true;
                                          state->current.Set(next.Subscribe(Observer<U>::Make(
                                              [state](const U& value) { state->down.OnNext(value); },
                                              [state](std::exception_ptr e) { state->down.OnError(e); },
                                              [state] { state->down.OnCompleted(); })));
                                      }));
                if (!state->switched) state->current.Set(std::move(first));
                return DisposeWeakly(state);
            });
        }
    }
};

}  // namespace rx::detail
