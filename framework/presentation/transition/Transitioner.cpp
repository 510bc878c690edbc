/*
 * Turns a fade into a stream of progress values. FadeIn and FadeOut work out an end time from the
 * current range and hand a step to RunSteps, which repeats it until it returns false. Each step
 * computes the range from the level time, and Write stores it and passes it to the look, if there
 * is one. The range is kept between fades, so a new one carries on from where the last stopped.
 */
#include "framework/presentation/transition/Transitioner.h"

#include <functional>
#include <memory>

#include "platform/engine/Time.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/EveryUpdate.h"

namespace Dravo::URP::Transition {

namespace {

using Step = std::function<bool()>;

// Runs `step` at once and then at the end of every frame while it returns true.
rx::Disposable RunSteps(const Step& step) {
    if (!step()) return rx::Disposable::Empty();
    // Held behind a pointer so that the callback can dispose its own subscription. The callback's
    // copy is weak, because a strong one would make the subscription and the callback keep each
    // other alive.
    auto work = std::make_shared<rx::Disposable>();
    *work = rx::EveryEndOfFrame().Subscribe([step, weak = std::weak_ptr<rx::Disposable>(work)](std::int64_t) {
        if (step()) return;
        if (auto running = weak.lock()) running->Dispose();
    });
    return rx::Disposable::Create([work] { work->Dispose(); });
}

}  // namespace

void Transitioner::Find() { _transitioner = dynamic_cast<engine::Component*>(GetComponent<ITransitioner>()); }

ITransitioner* Transitioner::Look() const { return dynamic_cast<ITransitioner*>(_transitioner.Get()); }

void Transitioner::Start() {
    // The look found in Awake gets the starting range here; the second Find picks up one added
    // since then.
    Write(_cutoutRange);
    Find();
}

void Transitioner::Write(float range) {
    _cutoutRange = range;
    if (ITransitioner* look = Look()) look->SetRange(range);
}

void Transitioner::Dispose() { engine::Destroy(&gameObject()); }

rx::Observable<float> Transitioner::FadeOut(float time) {
    const engine::Handle<Transitioner> self(this);
    return rx::Create<float>([self, time](rx::Observer<float> observer) {
        Transitioner* t = self.Get();
        if (t == nullptr) return rx::Disposable::Empty();
        if (ITransitioner* look = t->Look()) look->OnStartFadeOut();
        // Only the covered share of the time is used. With a range of 0.5, a time of 2 and a level
        // time of 10, the end is 11: the first step writes (11 - 10) / 2 = 0.5, so nothing jumps,
        // and at 10.5 it writes 0.25 and emits 0.75.
        const float end = engine::Time::timeSinceLevelLoad() + time * t->_cutoutRange;
        return RunSteps([self, time, end, observer] {
            Transitioner* t = self.Get();
            // When the transitioner is gone the steps stop, and the stream ends without
            // completing.
            if (t == nullptr) return false;
            const float now = engine::Time::timeSinceLevelLoad();
            if (now <= end) {
                t->Write((end - now) / time);
                observer.OnNext(1 - t->_cutoutRange);
                return true;
            }
            t->Write(0);
            if (ITransitioner* look = t->Look()) look->OnEndFadeOut();
            observer.OnNext(1);
            observer.OnCompleted();
            return false;
        });
    });
}

rx::Observable<float> Transitioner::FadeIn(float time) {
    const engine::Handle<Transitioner> self(this);
    return rx::Create<float>([self, time](rx::Observer<float> observer) {
        Transitioner* t = self.Get();
        if (t == nullptr) return rx::Disposable::Empty();
        if (ITransitioner* look = t->Look()) look->OnStartFadeIn();
        // Mirrors FadeOut with the uncovered share: a range of 0.25 and a time of 2 at level time
        // 10 give an end of 11.5, and the first step writes 1 - 1.5 / 2 = 0.25.
        const float end = engine::Time::timeSinceLevelLoad() + time * (1 - t->_cutoutRange);
        return RunSteps([self, time, end, observer] {
            Transitioner* t = self.Get();
            if (t == nullptr) return false;
            const float now = engine::Time::timeSinceLevelLoad();
            if (now <= end) {
                t->Write(1 - (end - now) / time);
                observer.OnNext(t->_cutoutRange);
                return true;
            }
            t->Write(1);
            if (ITransitioner* look = t->Look()) look->OnEndFadeIn();
            observer.OnNext(1);
            observer.OnCompleted();
            return false;
        });
    });
}

}  // namespace Dravo::URP::Transition
