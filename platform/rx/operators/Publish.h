#pragma once

#include "platform/rx/observables/ConnectableObservable.h"

namespace rx::detail {

// source        : --1--2--3--|      (cold: work per subscription)
// Share()       : --1--2--3--|      one subscription to the source for all subscribers at a
//                                   time, made at the first and disposed after the last
// Publish()     : a ConnectableObservable, connected by hand.
// Cost: one delivery through a Subject (one virtual call per subscriber); no allocation per
// value.
template <class T>
struct PublishOp {
    static ConnectableObservable<T> Publish(const Observable<T>& source) {
        return ConnectableObservable<T>(source);
    }
    static Observable<T> Share(const Observable<T>& source) {
        return ConnectableObservable<T>(source).RefCount();
    }
};

}  // namespace rx::detail
