#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "platform/rx/disposables/SerialDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx::detail {

// source               : --1--2--#
// Catch(e -> (8|))     : --1--2--8|       the error is replaced by the handler's stream
// CatchIgnore()        : --1--2--|        the error is replaced by a completion
// The handler takes std::exception_ptr (every error) or `const E&` (errors of type E and types
// derived from it; other errors pass on unchanged). A handler that throws fails the stream with
// its own exception. CatchIgnore(f) calls f with the error (same two forms) and completes.
// Cost: one allocation per subscription and one per caught error; none per value.
template <class T>
struct CatchOp {
    struct State {
        Observer<T> down;
        SerialDisposable current;
        bool switched = false;
        void Dispose() { current.Dispose(); }
    };

    // Calls `handler` when the error matches it; returns false when it does not apply.
    template <class F, class R>
    static bool Handle(F& handler, const std::exception_ptr& error, R& result) {
        if constexpr (std::is_invocable_v<F&, std::exception_ptr>) {
            result = handler(error);
            return true;
        } else {
            using E = std::decay_t<typename CallableArgument<F>::Type>;
            try {
                std::rethrow_exception(error);
            } catch (const E& e) {
                result = handler(e);
                return true;
            } catch (...) {
                return false;
            }
        }
    }

    static Observer<T> Relay(const std::shared_ptr<State>& state) {
        return Observer<T>::Make([state](const T& value) { state->down.OnNext(value); },
                                 [state](std::exception_ptr error) { state->down.OnError(error); },
                                 [state] { state->down.OnCompleted(); });
    }

    template <class F>
    static Observable<T> Apply(const Observable<T>& source, F handler) {
        return Create<T>([source, handler](Observer<T> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            auto first =
                source.Subscribe(Observer<T>::Make([state](const T& value) { state->down.OnNext(value); },
                                                   [state, handler](std::exception_ptr error) mutable {
                                                       Observable<T> next;
                                                       bool handled = false;
                                                       try {
                                                           handled = Handle(handler, error, next);
                                                       } catch (...) {
                                                           state->down.OnError(std::current_exception());
                                                           return;
                                                       }
                                                       if (!handled) {
                                                           state->down.OnError(error);
                                                           return;
                                                       }
                                                       state->switched = true;
                                                       // Through the state, which the subscription must keep
                                                       // alive (it owns it).
                                                       state->current.Set(next.Subscribe(Relay(state)));
                                                   },
                                                   [state] { state->down.OnCompleted(); }));
            // A source that failed inside Subscribe has already switched; its handle is spent.
            if (!state->switched) state->current.Set(std::move(first));
            return DisposeWeakly(state);
        });
    }

    static Observable<T> Ignore(const Observable<T>& source) {
        return Apply(source, [](std::exception_ptr) { return Empty<T>(); });
    }
    template <class F>
    static Observable<T> Ignore(const Observable<T>& source, F onError) {
        if constexpr (std::is_invocable_v<F&, std::exception_ptr>) {
            return Apply(source, [onError](std::exception_ptr error) mutable {
                onError(error);
                return Empty<T>();
            });
        } else {
            using E = std::decay_t<typename CallableArgument<F>::Type>;
            return Apply(source, [onError](const E& error) mutable {
                onError(error);
                return Empty<T>();
            });
        }
    }
};

}  // namespace rx::detail
