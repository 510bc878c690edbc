#pragma once

#include <deque>
#include <exception>
#include <memory>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx::detail {

// Shared by Delay and DelayFrame: notifications wait in scheduled work, in order; an error
// passes at once and drops what waits.
template <class T>
struct DelayState {
    Observer<T> down;
    std::deque<ScheduledWorkPtr> pending;
    Disposable source;
    void CancelAll() {
        auto works = std::move(pending);
        pending.clear();
        for (auto& w : works) w->Cancel();
    }
    void Dispose() {
        CancelAll();
        source.Dispose();
    }
    void Fail(std::exception_ptr error) {
        CancelAll();
        down.OnError(std::move(error));
    }
    void Fired() {
        if (!pending.empty()) pending.pop_front();
    }

    // Subscribes `source`, handing each value and the completion to `schedule(action)`, which
    // returns the scheduled work (or null when it could not schedule, after failing the stream).
    template <class Schedule>
    static Disposable Run(const Observable<T>& source, Observer<T> down, Schedule schedule) {
        auto state = std::make_shared<DelayState>();
        state->down = std::move(down);
        auto subscription = source.Subscribe(Observer<T>::Make(
            [state, schedule](const T& value) {
                if (auto work = schedule(state, [state, value] {
                        state->Fired();
                        state->down.OnNext(value);
                    }))
                    state->pending.push_back(std::move(work));
            },
            [state](std::exception_ptr e) { state->Fail(e); },
            [state, schedule] {
                if (auto work = schedule(state, [state] {
                        state->Fired();
                        state->down.OnCompleted();
                    }))
                    state->pending.push_back(std::move(work));
            }));
        if (state->down.IsStopped())
            subscription.Dispose();
        else
            state->source = std::move(subscription);
        return DisposeWeakly(state);
    }
};

// source        : --1--2-----|
// Delay(t)      : --[t]--1--2-----|     each value and the completion t seconds later, in order
// Due times follow the scheduler's clock (scaled unless TimeKind::Unscaled), checked in the
// Update phase. Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: per value, one copy and one scheduled registration.
template <class T>
struct DelayOp {
    static Observable<T> Apply(const Observable<T>& source, double seconds, TimeKind kind) {
        return Create<T>([source, seconds, kind](Observer<T> down) {
            RequireScheduler("Delay");
            return DelayState<T>::Run(
                source, std::move(down),
                [seconds, kind](const std::shared_ptr<DelayState<T>>& state,
                                FrameScheduler::Action action) -> ScheduledWorkPtr {
                    FrameScheduler* scheduler = FrameScheduler::Current();
                    if (!scheduler) {
                        state->Fail(std::make_exception_ptr(
                            lang::InvalidOperationException("rx: Delay lost its FrameScheduler")));
                        return nullptr;
                    }
                    return scheduler->At(scheduler->Now(kind) + seconds, kind, std::move(action));
                });
        });
    }
};

}  // namespace rx::detail
