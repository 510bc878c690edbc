#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx {

namespace detail {

// a        : ----1--2--|
// b        : --x-----y--|
// Amb      : --x-----y--|      the first source to send anything (value, error or completion)
//                              wins; the others are disposed at that moment
// Cost: one allocation per subscription and one per source; none per value.
template <class T>
struct AmbOp {
    struct State {
        Observer<T> down;
        std::vector<Disposable> subscriptions;
        int winner = -1;
        void Dispose() {
            auto subscriptions = std::move(this->subscriptions);
            for (auto& s : subscriptions) s.Dispose();
        }
        // True when source `index` may pass its notification on.
        bool Claim(int index) {
            if (winner == -1) {
                winner = index;
                for (std::size_t i = 0; i < subscriptions.size(); ++i)
                    if (static_cast<int>(i) != index) subscriptions[i].Dispose();
            }
            return winner == index;
        }
    };

    static Observable<T> Apply(std::vector<Observable<T>> sources) {
        return Create<T>([sources = std::move(sources)](Observer<T> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            state->subscriptions.reserve(sources.size());
            for (std::size_t i = 0; i < sources.size() && state->winner == -1; ++i) {
                const int index = static_cast<int>(i);
                state->subscriptions.push_back(sources[i].Subscribe(Observer<T>::Make(
                    [state, index](const T& value) {
                        if (state->Claim(index)) state->down.OnNext(value);
                    },
                    [state, index](std::exception_ptr e) {
                        if (state->Claim(index)) state->down.OnError(e);
                    },
                    [state, index] {
                        if (state->Claim(index)) state->down.OnCompleted();
                    })));
            }
            if (sources.empty()) state->down.OnCompleted();
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// Amb({a, b, ...}): see Observable::Amb. An empty list completes at once.
template <class T>
Observable<T> Amb(std::vector<Observable<T>> sources) {
    return detail::AmbOp<T>::Apply(std::move(sources));
}

}  // namespace rx
