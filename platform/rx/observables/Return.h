#pragma once

#include <type_traits>

#include "platform/rx/observables/Create.h"

namespace rx {

// Return(v)       : (v|)   one value and completion, inside Subscribe.
// Cost: one copy of the value per subscription.
template <class T>
Observable<std::decay_t<T>> Return(T value) {
    using V = std::decay_t<T>;
    return Create<V>([value = V(std::move(value))](Observer<V> observer) {
        observer.OnNext(value);
        observer.OnCompleted();
        return Disposable::Empty();
    });
}

}  // namespace rx
