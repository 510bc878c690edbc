/*
 * Moves transforms over time, with one every-frame subscription per move. MoveTo and LocalMoveTo
 * build a step with Mover() and pass it to Start(), which creates the shared state, subscribes the
 * work that advances it and lists it in a component on the moved object. Kill by id, Pause, Resume
 * and RunningMoves find the moves through that component, and its destruction ends them. Handles
 * hold the state weakly, so they do not keep a move alive. A frame scheduler must be installed
 * before a move is started.
 */
#include "platform/tween/MoveTweens.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace tween {

namespace detail {

struct MoveState {
    std::string Id;
    double Start = 0;
    double Duration = 0;
    double PausedAt = -1;  // the clock when paused; negative while running
    bool Playing = true;
    std::function<void(float)> Step;
    std::function<void()> OnComplete;
    rx::Disposable Subscription;

    // The flag goes down before the disposal, so a step that is still called afterwards returns at
    // its first check. OnComplete is not run here, so a move ended early gets no completion.
    void End() {
        Playing = false;
        Subscription.Dispose();
    }
};

}  // namespace detail

namespace {

double Now() { return rx::FrameScheduler::Current()->Now(rx::TimeKind::Scaled); }

// The way still left is the cube of the time left: at t = 0.5, OutCubic gives 1 - 0.125 = 0.875.
float Shape(MoveEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == MoveEase::Linear) return t;
    const float rest = 1.0f - t;
    return 1.0f - rest * rest * rest;
}

// The moves of one object, so that they can be named, paused and ended with it. It holds the
// states; each move's every-frame work holds its own until it ends.
class MoveTweenSet final : public engine::Component {
public:
    // Drops ended moves on each access, since End() leaves them in the list. Callers start from
    // playing moves, paused ones included.
    std::vector<std::shared_ptr<detail::MoveState>>& Moves() {
        std::erase_if(moves_, [](const auto& move) { return !move->Playing; });
        return moves_;
    }

protected:
    void OnDestroy() override {
        for (const auto& move : moves_) move->End();
        moves_.clear();
    }

private:
    std::vector<std::shared_ptr<detail::MoveState>> moves_;
};

MoveTweenSet* SetOf(const engine::GameObject& object) { return object.GetComponent<MoveTweenSet>(); }

std::shared_ptr<detail::MoveState> Start(engine::Transform& target, double duration, MoveEase ease,
                                         std::function<void(float)> step, std::function<void()> onComplete,
                                         std::string id) {
    if (rx::FrameScheduler::Current() == nullptr)
        throw lang::InvalidOperationException("tween: no frame scheduler is installed");
    auto* set = SetOf(target.gameObject());
    if (set == nullptr) set = target.gameObject().AddComponent<MoveTweenSet>();
    auto state = std::make_shared<detail::MoveState>();
    state->Id = std::move(id);
    state->Start = Now();
    state->Duration = duration;
    state->Step = std::move(step);
    state->OnComplete = std::move(onComplete);
    // The work holds the state and the state holds the subscription, a cycle that lasts until
    // End() disposes of it.
    state->Subscription = rx::EveryUpdate().Subscribe([self = state, ease](std::int64_t) {
        if (!self->Playing || self->PausedAt >= 0) return;
        const double elapsed = Now() - self->Start;
        const bool last = self->Duration <= 0 || elapsed >= self->Duration;
        self->Step(last ? 1.0f : Shape(ease, static_cast<float>(elapsed / self->Duration)));
        if (!last) return;
        // Moved to a local and called after End(), so the completion sees the move as ended and
        // does not depend on the state still being there.
        auto done = std::move(self->OnComplete);
        self->End();
        if (done) done();
    });
    if (set != nullptr) set->Moves().push_back(state);
    return state;
}

std::function<void(float)> Mover(engine::Transform& target, engine::Vector3 to, bool local) {
    engine::Handle<engine::Transform> handle(target);
    // Shared because the closure cannot change its own captures and may be copied: the first step
    // stores the start, and later steps read the same one.
    auto from = std::make_shared<std::optional<engine::Vector3>>();
    return [handle, from, to, local](float share) {
        engine::Transform* transform = handle.Get();
        if (transform == nullptr) return;
        if (!*from) *from = local ? transform->localPosition() : transform->position();
        const engine::Vector3 a = **from;
        const engine::Vector3 p = share >= 1.0f ? to
                                                : engine::Vector3{a.x + (to.x - a.x) * share,
                                                                  a.y + (to.y - a.y) * share,
                                                                  a.z + (to.z - a.z) * share};
        if (local) {
            transform->SetLocalPosition(p);
        } else {
            transform->SetPosition(p);
        }
    };
}

}  // namespace

bool MoveTween::IsPlaying() const {
    auto state = state_.lock();
    // The set keeps an ended state until its next Moves() call, so a pointer that still locks does
    // not prove that the move is running.
    return state && state->Playing;
}

bool MoveTween::IsPaused() const {
    auto state = state_.lock();
    return state && state->Playing && state->PausedAt >= 0;
}

void MoveTween::Kill() {
    if (auto state = state_.lock()) state->End();
}

MoveTween MoveTo(engine::Transform& target, engine::Vector3 to, double duration, MoveEase ease,
                 std::function<void()> onComplete, std::string id) {
    return MoveTween(Start(target, duration, ease, Mover(target, to, false), std::move(onComplete), std::move(id)));
}

MoveTween LocalMoveTo(engine::Transform& target, engine::Vector3 to, double duration, MoveEase ease,
                      std::function<void()> onComplete, std::string id) {
    return MoveTween(Start(target, duration, ease, Mover(target, to, true), std::move(onComplete), std::move(id)));
}

void Kill(engine::GameObject& object, std::string_view id) {
    auto* set = SetOf(object);
    if (set == nullptr) return;
    for (const auto& move : set->Moves())
        if (move->Id == id) move->End();
}

void Pause(engine::GameObject& object) {
    auto* set = SetOf(object);
    if (set == nullptr) return;
    const double now = Now();
    // A move already paused keeps its first time; a later one would make Resume() shift the start
    // by too little.
    for (const auto& move : set->Moves())
        if (move->PausedAt < 0) move->PausedAt = now;
}

void Resume(engine::GameObject& object) {
    auto* set = SetOf(object);
    if (set == nullptr) return;
    const double now = Now();
    for (const auto& move : set->Moves()) {
        if (move->PausedAt < 0) continue;
        // Shifts the start by the time spent paused, so elapsed goes on from where it stood.
        // Started at 10, paused at 10.5 and resumed at 13.5, the start becomes 13 and elapsed is
        // still 0.5.
        move->Start += now - move->PausedAt;
        move->PausedAt = -1;
    }
}

int RunningMoves(const engine::GameObject& object) {
    auto* set = SetOf(object);
    return set == nullptr ? 0 : static_cast<int>(set->Moves().size());
}

}  // namespace tween
