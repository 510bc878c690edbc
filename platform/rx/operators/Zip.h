/*
 * Pairs values by position, either from two sources through a selector or from a list of sources
 * into rows. Each subscription has one shared State holding a queue per source, and the source
 * callbacks only record a value or a completion there and then call Drain. Drain emits while every
 * queue has a front value, then decides whether the stream is over. Errors bypass the queues and
 * go straight downstream, so values still waiting are not emitted first.
 */
#pragma once

#include <deque>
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

// a          : --1--2-----3--|
// b          : ----x----y------z--|
// Zip(f)     : ----f(1,x)-f(2,y)--f(3,z)|    pairs values by position; completes when a source
//                                            has completed and none of its values is waiting
// Cost: one allocation per subscription; values wait in a queue per source (one copy each).
// A selector that throws ends the stream with its exception.
template <class T>
struct ZipOp {
    template <class U, class F>
    static auto Apply(const Observable<T>& a, const Observable<U>& b, F selector) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
        struct State {
            State(Observer<R> d, F s) : down(std::move(d)), selector(std::move(s)) {}
            Observer<R> down;
            F selector;
            std::deque<T> left;
            std::deque<U> right;
            bool leftDone = false;
            bool rightDone = false;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
            void Drain() {
                // Both fronts are popped before the selector and OnNext run, so a source that
                // pushes from inside either one meets queues that no longer hold this pair. The
                // stop check is repeated per pair because OnNext itself may end the stream.
                while (!left.empty() && !right.empty() && !down.IsStopped()) {
                    T x = std::move(left.front());
                    left.pop_front();
                    U y = std::move(right.front());
                    right.pop_front();
                    // The optional lets R lack a default constructor and keeps OnNext outside the
                    // try, so only a selector's exception is turned into OnError here.
                    std::optional<R> result;
                    try {
                        result.emplace(selector(x, y));
                    } catch (...) {
                        down.OnError(std::current_exception());
                        return;
                    }
                    down.OnNext(*result);
                }
                // A finished source still counts while its values wait. If the left gives 1, 2 and
                // completes after the right gave only x, 2 stays queued and the stream goes on; y
                // then makes the pair (2, y), empties left and completes.
                if ((leftDone && left.empty()) || (rightDone && right.empty())) down.OnCompleted();
            }
        };
        return Create<R>([a, b, selector](Observer<R> down) {
            auto state = std::make_shared<State>(std::move(down), selector);
            auto fail = [state](std::exception_ptr e) { state->down.OnError(e); };
            state->subscriptions.Add(a.Subscribe(Observer<T>::Make(
                [state](const T& v) {
                    state->left.push_back(v);
                    state->Drain();
                },
                fail,
                [state] {
                    state->leftDone = true;
                    state->Drain();
                })));
            // A source may run to its end inside Subscribe. If that already stopped down, b is
            // never subscribed; otherwise the values of a wait in left for b.
            if (!state->down.IsStopped())
                state->subscriptions.Add(b.Subscribe(Observer<U>::Make(
                    [state](const U& v) {
                        state->right.push_back(v);
                        state->Drain();
                    },
                    fail,
                    [state] {
                        state->rightDone = true;
                        state->Drain();
                    })));
            return DisposeWeakly(state);
        });
    }

    static Observable<std::vector<T>> List(std::vector<Observable<T>> sources) {
        struct State {
            Observer<std::vector<T>> down;
            std::vector<std::deque<T>> queues;
            std::vector<bool> done;
            CompositeDisposable subscriptions;
            void Dispose() { subscriptions.Dispose(); }
            void Drain() {
                auto ready = [this] {
                    for (const auto& q : queues)
                        if (q.empty()) return false;
                    return true;
                };
                // ready() is true for an empty list, so the first test keeps a zero-source zip
                // from emitting empty rows.
                while (!queues.empty() && ready() && !down.IsStopped()) {
                    std::vector<T> row;
                    row.reserve(queues.size());
                    for (auto& q : queues) {
                        row.push_back(std::move(q.front()));
                        q.pop_front();
                    }
                    down.OnNext(row);
                }
                // One finished source with an empty queue is enough to complete, since no further
                // row can be filled; values left in the other queues are dropped.
                for (std::size_t i = 0; i < queues.size(); ++i)
                    if (done[i] && queues[i].empty()) {
                        down.OnCompleted();
                        return;
                    }
            }
        };
        return Create<std::vector<T>>([sources = std::move(sources)](Observer<std::vector<T>> down) {
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            // Both vectors get their full size before the first Subscribe, because a source that
            // emits at once indexes them and Drain must see the queues of sources not yet
            // subscribed as empty.
            state->queues.resize(sources.size());
            state->done.assign(sources.size(), false);
            // With no sources no callback would ever reach Drain, so completion is sent here.
            if (sources.empty()) state->down.OnCompleted();
            for (std::size_t i = 0; i < sources.size() && !state->down.IsStopped(); ++i) {
                state->subscriptions.Add(sources[i].Subscribe(Observer<T>::Make(
                    [state, i](const T& v) {
                        state->queues[i].push_back(v);
                        state->Drain();
                    },
                    [state](std::exception_ptr e) { state->down.OnError(e); },
                    [state, i] {
                        state->done[i] = true;
                        state->Drain();
                    })));
            }
            return DisposeWeakly(state);
        });
    }
};

}  // namespace detail

// Zip({a, b, ...}): rows of the values at the same position of every source; see
// Observable::Zip. An empty list completes at once.
template <class T>
Observable<std::vector<T>> Zip(std::vector<Observable<T>> sources) {
    return detail::ZipOp<T>::List(std::move(sources));
}

}  // namespace rx
