#pragma once

#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace rx::detail {

// source                 : --1--1--2--#
// ToReactiveProperty()   : --1-----2--#     values set the property (equal ones notify nobody);
//                                           an error ends it; a completion leaves it as it is
// Cost: one subscription to the source per property; per value, one comparison and one copy.
template <class T>
struct ToReactivePropertyOp {
    static ReactiveProperty<T> Writable(const Observable<T>& source) {
        return ReactiveProperty<T>::FromSource(source);
    }
    static ReactiveProperty<T> Writable(const Observable<T>& source, T initial) {
        return ReactiveProperty<T>::FromSource(source, std::move(initial));
    }
    static ReadOnlyReactiveProperty<T> ReadOnly(const Observable<T>& source) {
        return ReadOnlyReactiveProperty<T>(source);
    }
    static ReadOnlyReactiveProperty<T> ReadOnly(const Observable<T>& source, T initial) {
        return ReadOnlyReactiveProperty<T>(source, std::move(initial));
    }
};

}  // namespace rx::detail
