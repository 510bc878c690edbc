/*
 * Reduces a stream of any type to bare Unit signals.
 */
#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source             : --1--2--|
// AsUnitObservable() : --u--u--|
// Cost: no allocation per value.
template <class T>
struct AsUnitObservableOp {
    static Observable<Unit> Apply(const Observable<T>& source) {
        // A source that already sends Unit is returned as it is, with no observer put in between;
        // the choice is made at compile time.
        if constexpr (std::is_same_v<T, Unit>) {
            return source;
        } else {
            return Create<Unit>([source](Observer<Unit> down) {
                return source.Subscribe(
                    Forward<T>(std::move(down), [](const Observer<Unit>& d, const T&) { d.OnNext(Unit{}); }));
            });
        }
    }
};

}  // namespace rx::detail
