/*
 * Joins several streams into one by remembering the newest value of each. Apply takes two sources,
 * possibly of different types, and passes each pair through a selector; List takes any number of
 * sources of one type and sends rows in source order. Each subscription builds its own state,
 * which the source callbacks share and which holds the source subscriptions, so one Dispose
 * reaches them all. Sources are subscribed in order, and one that ends the result during its own
 * Subscribe keeps the later ones from being subscribed.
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

// a                : --1-----2-----------|
// b                : -----x-----y--z--|
// CombineLatest(f) : -----f(1,x)-f(2,x)-f(2,y)-f(2,z)--|   once every source has a value, each
//                                            value of any source sends the latest of all;
//                                            completes when all have completed, or when one
//                                            completes without ever having sent a value
// Cost: one allocation per subscription; the latest value of each source is kept (one copy).
// A selector that throws ends the stream with its exception.
template <class T>
struct CombineLatestOp {
    template <class U, class F>
    static auto Apply(const Observable<T>& a, const Observable<U>& b, F selector) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
        struct State {
            // F is often a lambda with captures, which has no default constructor, so the selector
            // must come in through this constructor.
            State(Observer<R> d, F s) : down(std::move(d)), selector(std::move(s)) {}
            Observer<R> down;
            F selector;
            std::optional<T> left;
            std::optional<U> right;
            int done = 0;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
            void Emit() {
                if (!left || !right) return;
                // Optional, so that R needs no default constructor and OnNext can stay outside the
                // try: an exception thrown by the subscriber is not mistaken for one from the
                // selector.
                std::optional<R> result;
                try {
                    result.emplace(selector(*left, *right));
                } catch (...) {
                    down.OnError(std::current_exception());
                    return;
                }
                down.OnNext(*result);
            }
            // A source that ends without a value makes a pair impossible, so the result ends at
            // once. If a sent 1 and completes, done is 1 and the stream stays open, since b can
            // still pair with that 1; when b completes too, done reaches 2 and the result ends.
            void Complete(bool hadValue) {
                if (++done == 2 || !hadValue) down.OnCompleted();
            }
        };
        return Create<R>([a, b, selector](Observer<R> down) {
            auto state = std::make_shared<State>(std::move(down), selector);
            auto fail = [state](std::exception_ptr e) { state->down.OnError(e); };
            state->subscriptions.Add(a.Subscribe(Observer<T>::Make(
                [state](const T& v) {
                    state->left = v;
                    state->Emit();
                },
                fail, [state] { state->Complete(state->left.has_value()); })));
            if (!state->down.IsStopped())
                state->subscriptions.Add(b.Subscribe(Observer<U>::Make(
                    [state](const U& v) {
                        state->right = v;
                        state->Emit();
                    },
                    fail, [state] { state->Complete(state->right.has_value()); })));
            return DisposeWeakly(state);
        });
    }

    static Observable<std::vector<T>> List(std::vector<Observable<T>> sources) {
        struct State {
            Observer<std::vector<T>> down;
            std::vector<std::optional<T>> latest;
            std::size_t withValue = 0;
            std::size_t done = 0;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
        };
        return Create<std::vector<T>>([sources = std::move(sources)](Observer<std::vector<T>> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            state->latest.resize(sources.size());
            // The loop does not run for an empty list, so no source callback would ever complete
            // the result.
            if (sources.empty()) state->down.OnCompleted();
            for (std::size_t i = 0; i < sources.size() && !state->down.IsStopped(); ++i) {
                state->subscriptions.Add(sources[i].Subscribe(Observer<T>::Make(
                    [state, i](const T& v) {
                        // Counts the sources that have a value, not the values: with three
                        // sources, two values from the first and one from the second give 2, and
                        // no row is sent until the third has one too.
                        if (!state->latest[i]) ++state->withValue;
                        state->latest[i] = v;
                        if (state->withValue < state->latest.size()) return;
                        std::vector<T> row;
                        row.reserve(state->latest.size());
                        for (const auto& value : state->latest) row.push_back(*value);
                        state->down.OnNext(row);
                    },
                    [state](std::exception_ptr e) { state->down.OnError(e); },
                    [state, i] {
                        if (++state->done == state->latest.size() || !state->latest[i])
                            state->down.OnCompleted();
                    })));
            }
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// CombineLatest({a, b, ...}): rows of the latest value of every source; see
// Observable::CombineLatest. An empty list completes at once.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return detail::CombineLatestOp<T>::List(std::move(sources));
}

}  // namespace rx
