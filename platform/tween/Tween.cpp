/*
 * Runs timed changes of a number or a transform's scale on the scaled frame clock. To and ScaleTo
 * each wrap their work in a function of the share covered; Start() keeps it in a shared state and
 * subscribes twice, to the frame updates that drive it and to the owner's destruction that ends
 * it. The last step, a kill and the owner's end all finish through the state's End().
 */
#include "platform/tween/Tween.h"

#include <optional>
#include <utility>

#include "platform/lang/Exceptions.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace tween {

namespace detail {

struct TweenState {
    double Start = 0;
    double Delay = 0;
    double Duration = 0;
    Ease Curve = Ease::InOutSine;
    // Gets the share covered (0 to 1) of each step.
    std::function<void(float)> Step;
    // The every-frame work holds the state until the end, which lets go of both.
    rx::Disposable Subscription;
    rx::Disposable OwnerEnd;
    bool Playing = true;

    // The subscription goes last because its work is what holds this state; no member is used
    // after that.
    void End() {
        Playing = false;
        OwnerEnd.Dispose();
        Subscription.Dispose();
    }
};

}  // namespace detail

namespace {

std::shared_ptr<detail::TweenState> Start(engine::Component& owner, double duration, double delay, Ease ease,
                                          std::function<void(float)> step) {
    rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
    if (scheduler == nullptr) throw lang::InvalidOperationException("tween: no frame scheduler is installed");
    auto state = std::make_shared<detail::TweenState>();
    state->Start = scheduler->Now(rx::TimeKind::Scaled);
    state->Delay = delay;
    state->Duration = duration;
    state->Curve = ease;
    state->Step = std::move(step);
    // The owner's subscription gets a weak pointer, so that only the every-frame work keeps the
    // state alive and handles expire once that work is released.
    std::weak_ptr<detail::TweenState> weak = state;
    state->Subscription = rx::EveryUpdate().Subscribe([self = state](std::int64_t) {
        if (!self->Playing) return;
        // Time since the delay ran out. With a delay of 1 s and a duration of 2 s, 1.5 s after the
        // start gives 0.5, so progress is 0.25 and InOutSine covers about 0.146 of the way.
        const double elapsed = rx::FrameScheduler::Current()->Now(rx::TimeKind::Scaled) - self->Start - self->Delay;
        // No step runs during the delay, so ScaleTo reads its starting scale only once the delay
        // is over. This also makes a tween of zero duration wait for its delay.
        if (elapsed < 0) return;
        // Testing the duration first keeps a zero out of the division below.
        const bool last = self->Duration <= 0 || elapsed >= self->Duration;
        const float progress = last ? 1.0f : static_cast<float>(elapsed / self->Duration);
        self->Step(Evaluate(self->Curve, progress));
        if (last) self->End();
    });
    // The owner's destruction ends the tween, with no last step.
    state->OwnerEnd = owner.OnDestroyAsObservable().Subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) self->End();
    });
    return state;
}

}  // namespace

bool Tween::IsPlaying() const {
    auto state = state_.lock();
    return state && state->Playing;
}

void Tween::Kill() {
    if (auto state = state_.lock()) state->End();
}

Tween To(engine::Component& owner, float from, float to, double duration, std::function<void(float)> onUpdate,
         double delay, Ease ease) {
    return Tween(Start(owner, duration, delay, ease, [from, to, onUpdate = std::move(onUpdate)](float share) {
        // The end value is passed as given, since the interpolation could miss it by a rounding
        // error.
        onUpdate(share >= 1.0f ? to : from + (to - from) * share);
    }));
}

Tween ScaleTo(engine::Transform& target, engine::Vector3 to, double duration, double delay, Ease ease) {
    engine::Handle<engine::Transform> handle(target);
    auto from = std::make_shared<std::optional<engine::Vector3>>();
    return Tween(Start(target, duration, delay, ease, [handle, from, to](float share) {
        engine::Transform* transform = handle.Get();
        if (transform == nullptr) return;
        if (!*from) *from = transform->localScale();
        const engine::Vector3 a = **from;
        transform->SetLocalScale(share >= 1.0f ? to
                                               : engine::Vector3{a.x + (to.x - a.x) * share,
                                                                 a.y + (to.y - a.y) * share,
                                                                 a.z + (to.z - a.z) * share});
    }));
}

}  // namespace tween
