#pragma once

#include "platform/rx/observables/Create.h"

namespace rx {

// Never<T>()      : ----   nothing, ever. It keeps no observer, so the subscription ends
//                          silently at once (no notification, see Observable).
template <class T>
Observable<T> Never() {
    return Create<T>([](Observer<T>) { return Disposable::Empty(); });
}

}  // namespace rx
