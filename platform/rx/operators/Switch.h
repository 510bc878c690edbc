#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx::detail {

// outer      : --A---------B-------|
// A          :   --1--2--3--4|          (disposed when B arrives)
// B          :             --5--6|
// Switch()   : ----1--2--3---5--6|      follows the newest inner stream; completes when the
//                                       outer stream and the current inner one have completed
// Cost: one allocation per subscription and one per inner stream; none per value.
template <class O>
struct SwitchOp {
    static_assert(IsObservable<O>::value, "Switch needs a stream of streams");
    using U = typename O::ValueType;
    struct State {
        Observer<U> down;
        SerialDisposable inner;
        Disposable outer;
        std::uint64_t current = 0;
        bool innerActive = false;
        bool outerDone = false;
        void Dispose() {
            outer.Dispose();
            inner.Dispose();
        }
    };

    static Observable<U> Apply(const Observable<O>& source) {
        return Create<U>([source](Observer<U> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            auto outer = source.Subscribe(Observer<O>::Make(
                [state](const O& next) {
                    const std::uint64_t id = ++state->current;
                    state->inner.Set(Disposable::Empty());  // the previous one ends before the next starts
                    state->innerActive = true;
                    auto subscription = next.Subscribe(Observer<U>::Make(
                        [state, id](const U& v) {
                            if (state->current == id) state->down.OnNext(v);
                        },
                        [state, id](std::exception_ptr e) {
                            if (state->current == id) state->down.OnError(e);
                        },
                        [state, id] {
                            if (state->current != id) return;
                            state->innerActive = false;
                            if (state->outerDone) state->down.OnCompleted();
                        }));
                    // A newer inner stream may have arrived while this one was subscribing.
                    if (state->current == id) state->inner.Set(std::move(subscription));
                },
                [state](std::exception_ptr e) { state->down.OnError(e); },
                [state] {
                    state->outerDone = true;
                    if (!state->innerActive) state->down.OnCompleted();
                }));
            if (state->down.IsStopped())
                outer.Dispose();
            else
                state->outer = std::move(outer);
            return DisposeWeakly(state);
        });
    }
};

}  // namespace rx::detail
