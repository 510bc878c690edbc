#pragma once

#include <functional>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx {

// One step of a frame-stepped routine: does this frame's work and returns whether the routine
// goes on next frame.
using CoroutineStep = std::function<bool()>;

namespace detail {

template <class T, class Start, class Finish>
Disposable RunCoroutine(Observer<T> observer, Start& start, Finish finish) {
    auto& scheduler = RequireScheduler("FromCoroutine");
    CoroutineStep step;
    bool more = false;
    if (!Guarded(observer, [&] { step = start(observer); }) ||
        !Guarded(observer, [&] { more = step && step(); }))
        return Disposable::Empty();
    if (!more) {
        finish(observer);
        return Disposable::Empty();
    }
    // The subscriber's end or disposal cancels this work (it is the subscription's upstream).
    return CancelOnDispose(scheduler.Every(FramePhase::Update, [observer, step, finish]() mutable {
        if (observer.IsStopped()) return;
        bool again = false;
        if (!Guarded(observer, [&] { again = step(); })) return;
        if (!again) finish(observer);
    }));
}

}  // namespace detail

// A frame-stepped routine as a stream. At each subscription `start` makes a fresh routine; its
// first step runs inside Subscribe, then one step per frame in the Update phase until a step
// returns false. Disposing the subscription cancels the routine (no further step runs).
// A step (or `start`) that throws ends the stream with its exception.
//
//   FromCoroutine(start)      : steps: s--s--s(false)  stream: ------(u|)
//                               one unit and completion when the routine has finished
//   FromCoroutine<T>(start)   : `start` gets the observer; the routine sends its own values
//                               (and may end the stream itself); when it finishes the stream
//                               completes
// Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: one scheduled registration per subscription; one std::function call per step.
inline Observable<Unit> FromCoroutine(std::function<CoroutineStep()> start) {
    return Create<Unit>([start](Observer<Unit> observer) {
        auto make = [&start](const Observer<Unit>&) { return start(); };
        return detail::RunCoroutine(std::move(observer), make, [](const Observer<Unit>& o) {
            o.OnNext(Unit{});
            o.OnCompleted();
        });
    });
}

template <class T>
Observable<T> FromCoroutine(std::function<CoroutineStep(Observer<T>)> start) {
    return Create<T>([start](Observer<T> observer) {
        return detail::RunCoroutine(std::move(observer), start,
                                    [](const Observer<T>& o) { o.OnCompleted(); });
    });
}

}  // namespace rx
