/*
 * Combines several streams by keeping one unused value per source and sending a result once every
 * slot is filled. Apply joins two sources of different types through a selector; List joins any
 * number of sources of one type into vectors. In both, each subscription gets a shared State that
 * the source callbacks fill: a callback stores its value or marks its source done, then calls
 * Update, which sends if it can and then tests for completion. Slots are emptied before the result
 * goes down, and sources are subscribed in order until the stream has stopped.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"

namespace rx {

namespace detail {

// a             : --1--2--------3--|
// b             : --------x--y------z|
// ZipLatest(f)  : --------f(2,x)----f(3,z)|   sends when every source has a value not yet
//                                             used, taking the latest of each; completes when
//                                             a completed source has no unused value left
// Cost: one allocation per subscription; the latest value of each source is kept (one copy).
// A selector that throws ends the stream with its exception.
template <class T>
struct ZipLatestOp {
    template <class U, class F>
    static auto Apply(const Observable<T>& a, const Observable<U>& b, F selector) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
        struct State {
            State(Observer<R> d, F s) : down(std::move(d)), selector(std::move(s)) {}
            Observer<R> down;
            F selector;
            std::optional<T> left;
            std::optional<U> right;
            bool leftDone = false;
            bool rightDone = false;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
            void Update() {
                if (left && right) {
                    // Held in an optional so that R needs no default constructor and OnNext stays
                    // outside the try: an exception from a downstream handler is not reported as a
                    // selector error.
                    std::optional<R> result;
                    try {
                        result.emplace(selector(*left, *right));
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    // Both values are used up before the delivery: a source that sends again from
                    // inside OnNext fills an empty slot, and its value counts towards the next
                    // pair instead of being wiped.
                    left.reset();
                    right.reset();
                    down.OnNext(*result);
                }
                // A finished source with a value still waiting keeps the stream open: if a sent 3
                // and completed, the next x from b gives f(3,x), which empties left, and this line
                // then completes.
                if ((leftDone && !left) || (rightDone && !right)) down.OnCompleted();
            }
        };
        return Create<R>([a, b, selector](Observer<R> down) {
            auto state = std::make_shared<State>(std::move(down), selector);
            auto fail = [state](std::exception_ptr e) { state->down.OnError(e); };
            state->subscriptions.Add(a.Subscribe(Observer<T>::Make(
                [state](const T& v) {
                    state->left = v;
                    state->Update();
                },
                fail,
                [state] {
                    state->leftDone = true;
                    state->Update();
                })));
            // Source a may deliver and end while it is being subscribed; if that has already
            // stopped the stream, b is never subscribed.
            if (!state->down.IsStopped())
                state->subscriptions.Add(b.Subscribe(Observer<U>::Make(
                    [state](const U& v) {
                        state->right = v;
                        state->Update();
                    },
                    fail,
                    [state] {
                        state->rightDone = true;
                        state->Update();
                    })));
            return DisposeWeakly(state);
        });
    }

    static Observable<std::vector<T>> List(std::vector<Observable<T>> sources) {
        struct State {
            Observer<std::vector<T>> down;
            std::vector<std::optional<T>> fresh;
            std::vector<bool> done;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
            void Update() {
                bool all = !fresh.empty();
                for (const auto& v : fresh) all = all && v.has_value();
                if (all) {
                    std::vector<T> row;
                    row.reserve(fresh.size());
                    for (auto& v : fresh) {
                        // Moving the value out leaves the optional engaged, so the reset is what
                        // marks the slot as used.
                        row.push_back(std::move(*v));
                        v.reset();
                    }
                    down.OnNext(row);
                }
                for (std::size_t i = 0; i < fresh.size(); ++i)
                    if (done[i] && !fresh[i]) {
                        down.OnCompleted();
                        return;
                    }
            }
        };
        return Create<std::vector<T>>([sources = std::move(sources)](Observer<std::vector<T>> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            // Sized before the first Subscribe, as a source may send at once and its callback
            // indexes these by i. No row can go out until the last source has been subscribed,
            // since its slot is empty till then.
            state->fresh.resize(sources.size());
            state->done.assign(sources.size(), false);
            if (sources.empty()) state->down.OnCompleted();
            for (std::size_t i = 0; i < sources.size() && !state->down.IsStopped(); ++i) {
                state->subscriptions.Add(sources[i].Subscribe(Observer<T>::Make(
                    [state, i](const T& v) {
                        state->fresh[i] = v;
                        state->Update();
                    },
                    [state](std::exception_ptr e) { state->down.OnError(e); },
                    [state, i] {
                        state->done[i] = true;
                        state->Update();
                    })));
            }
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// ZipLatest({a, b, ...}): rows of fresh latest values; see Observable::ZipLatest. An empty list
// completes at once.
template <class T>
Observable<std::vector<T>> ZipLatest(std::vector<Observable<T>> sources) {
    return detail::ZipLatestOp<T>::List(std::move(sources));
}

}  // namespace rx
