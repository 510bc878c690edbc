#pragma once

#include <exception>
#include <type_traits>

#include "platform/rx/observables/Create.h"

namespace rx {

// Throw<T>(e)     : (#)   the error inside Subscribe.
template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Create<T>([error](Observer<T> observer) {
        observer.OnError(error);
        return Disposable::Empty();
    });
}

// The same from an exception object: Throw<int>(lang::TimeoutException()).
namespace detail {
template <class E>
concept ExceptionObject = !std::is_same_v<std::decay_t<E>, std::exception_ptr>;
}

template <class T, detail::ExceptionObject E>
Observable<T> Throw(E exception) {
    return Throw<T>(std::make_exception_ptr(std::move(exception)));
}

}  // namespace rx
