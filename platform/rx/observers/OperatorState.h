#pragma once

#include <memory>

#include "platform/rx/disposables/Disposable.h"

namespace rx::detail {

// Operators that keep state across their upstream subscriptions follow one ownership rule: the
// state is held by the upstream callbacks (and scheduled work) that may still use it, and the
// handle given downstream holds it weakly. So the graph of a subscription is only ever owned
// from its live sources; when the last of them ends or lets go, everything goes with it.
template <class State>
class WeakStateDisposer final : public DisposableNode {
public:
    explicit WeakStateDisposer(std::weak_ptr<State> state) : state_(std::move(state)) {}
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        if (auto state = state_.lock()) state->Dispose();
    }
    bool IsDisposed() const override { return disposed_ || state_.expired(); }

private:
    std::weak_ptr<State> state_;
    bool disposed_ = false;
};

template <class State>
Disposable DisposeWeakly(const std::shared_ptr<State>& state) {
    return Disposable(std::make_shared<WeakStateDisposer<State>>(state));
}

// Matches the parameter type of a one-argument callable (a handler taking `const E&`).
template <class F>
struct CallableArgument : CallableArgument<decltype(&F::operator())> {};
template <class C, class R, class A>
struct CallableArgument<R (C::*)(A) const> {
    using Type = A;
};
template <class C, class R, class A>
struct CallableArgument<R (C::*)(A)> {
    using Type = A;
};
template <class R, class A>
struct CallableArgument<R (*)(A)> {
    using Type = A;
};

}  // namespace rx::detail
