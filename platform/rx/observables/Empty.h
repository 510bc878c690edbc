#pragma once

#include "platform/rx/observables/Create.h"

namespace rx {

// Empty<T>()      : (|)   completion inside Subscribe, no value.
template <class T>
Observable<T> Empty() {
    return Create<T>([](Observer<T> observer) {
        observer.OnCompleted();
        return Disposable::Empty();
    });
}

}  // namespace rx
