#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Merge.h"

namespace rx::detail {

// source            : --1--------2--------|
// f(1)              :   --a--b|
// f(2)              :            --c----d|
// SelectMany(f)     : ----a--b-----c----d|     inner streams run side by side; completes when
//                                              the source and every inner stream completed
// SelectMany(other) : the same with `other` for every value.
// Cost: one allocation per subscription and one per inner stream; none per value. A selector
// that throws ends the stream with its exception.
template <class T>
struct SelectManyOp {
    template <class F>
    static auto Apply(const Observable<T>& source, F selectorOrObservable) {
        if constexpr (IsObservable<F>::value) {
            return Apply(source, [other = std::move(selectorOrObservable)](const T&) { return other; });
        } else {
            using O = std::decay_t<std::invoke_result_t<F&, const T&>>;
            static_assert(IsObservable<O>::value, "SelectMany needs a selector returning an Observable");
            using U = typename O::ValueType;
            return Create<U>([source, selector = std::move(selectorOrObservable)](Observer<U> down) {
                auto state = std::make_shared<MergeState<U>>();
                state->down = std::move(down);
                state->active = 1;  // the source
                state->subscriptions.Add(source.Subscribe(Observer<T>::Make(
                    [state, selector](const T& value) mutable {
                        O inner;
                        try {
                            inner = selector(value);
                        } catch (...) {
                            state->Fail(std::current_exception());
                            return;
                        }
                        state->Add(inner);
                    },
                    [state](std::exception_ptr e) { state->Fail(e); }, [state] { state->Done(); })));
                return DisposeWeakly(state);
            });
        }
    }
};

}  // namespace rx::detail
