#pragma once

#include <exception>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source            : --1--2--|
// Do(f)             : --1--2--|     f(1) and f(2) run just before each value passes on
// DoOnError(f)      : --1--#        f(error) runs just before the error passes on
// DoOnCompleted(f)  : --1--2--|     f() runs just before the completion passes on
// DoOnSubscribe(f)  :               f() runs at each subscription, before the source's
// Cost: no allocation per value. An action that throws ends the stream with its exception
// (DoOnError: the action's exception replaces the error).
template <class T>
struct DoOp {
    template <class F>
    static Observable<T> OnNext(const Observable<T>& source, F action) {
        return Create<T>([source, action](Observer<T> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [action](const Observer<T>& d, const T& value) mutable {
                    if (Guarded(d, [&] { action(value); })) d.OnNext(value);
                }));
        });
    }
    template <class F>
    static Observable<T> OnError(const Observable<T>& source, F action) {
        return Create<T>([source, action](Observer<T> down) {
            return source.Subscribe(Observer<T>::Make([down](const T& value) { down.OnNext(value); },
                                                      [down, action](std::exception_ptr error) mutable {
                                                          if (Guarded(down, [&] { action(error); }))
                                                              down.OnError(error);
                                                      },
                                                      [down] { down.OnCompleted(); }));
        });
    }
    template <class F>
    static Observable<T> OnCompleted(const Observable<T>& source, F action) {
        return Create<T>([source, action](Observer<T> down) {
            return source.Subscribe(
                Observer<T>::Make([down](const T& value) { down.OnNext(value); },
                                  [down](std::exception_ptr error) { down.OnError(error); },
                                  [down, action]() mutable {
                                      if (Guarded(down, [&] { action(); })) down.OnCompleted();
                                  }));
        });
    }
    template <class F>
    static Observable<T> OnSubscribe(const Observable<T>& source, F action) {
        return Create<T>([source, action](Observer<T> down) mutable {
            if (!Guarded(down, [&] { action(); })) return Disposable::Empty();
            return source.Subscribe(std::move(down));
        });
    }
};

}  // namespace rx::detail
