#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx {

namespace detail {

template <class T>
struct WhenAllState {
    Observer<Unit> down;
    CompositeDisposable subscriptions;
    std::size_t left = 0;
    void Dispose() { subscriptions.Dispose(); }
};

}  // namespace detail

// a          : --1--|
// b          : ----------2--|
// WhenAll    : -------------(u|)     one unit when every source has completed; values are
//                                    ignored; the first error ends it and disposes the rest
// WhenAll({}): (u|)
// Cost: one allocation per subscription and one per source; none per value.
template <class T>
Observable<Unit> WhenAll(std::vector<Observable<T>> sources) {
    return Create<Unit>([sources = std::move(sources)](Observer<Unit> down) {
        auto state = std::make_shared<detail::WhenAllState<T>>();
        state->down = std::move(down);
        state->left = sources.size() + 1;  // held while subscribing
        auto done = [](const std::shared_ptr<detail::WhenAllState<T>>& s) {
            if (--s->left == 0) {
                s->down.OnNext(Unit{});
                s->down.OnCompleted();
            }
        };
        for (const auto& source : sources) {
            if (state->down.IsStopped()) break;
            state->subscriptions.Add(source.Subscribe(Observer<T>::Make([](const T&) {},
                                                                        [state](std::exception_ptr e) {
                                                                            state->down.OnError(e);
                                                                            state->Dispose();
                                                                        },
                                                                        [state, done] { done(state); })));
        }
        done(state);
        return detail::DisposeWeakly(state);
    });
}

}  // namespace rx
