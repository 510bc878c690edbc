#pragma once

#include <optional>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source                 : --1--1--2--2--1--|
// DistinctUntilChanged() : --1-----2-----1--|
// Cost: one copy of each passing value (the one compared next); no allocation per value
// beyond what copying T does.
template <class T>
struct DistinctUntilChangedOp {
    static Observable<T> Apply(const Observable<T>& source) {
        return Create<T>([source](Observer<T> down) {
            return source.Subscribe(Forward<T>(
                std::move(down), [last = std::optional<T>()](const Observer<T>& d, const T& value) mutable {
                    if (last && *last == value) return;
                    last = value;
                    d.OnNext(value);
                }));
        });
    }
};

}  // namespace rx::detail
