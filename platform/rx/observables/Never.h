#pragma once

#include "platform/rx/observables/Create.h"

namespace rx {

// Never<T>()      : ----   nothing, ever; only disposal ends the subscription.
template <class T>
Observable<T> Never() {
    return Create<T>([](Observer<T>) { return Disposable::Empty(); });
}

}  // namespace rx
