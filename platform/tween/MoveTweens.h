#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tween {

namespace detail {
struct MoveState;
}

// How a move covers its way: evenly, or fast at first and slowing to the end (cubic ease-out).
enum class MoveEase { Linear, OutCubic };

// A running move of a transform, stepped on the frame clock (scaled time) in the Update phase of
// each frame after the one it was started in. It belongs to the moved object and ends with it,
// without a final step or its completion; Kill ends it at once, also without them. Paused, it
// stands where it is and its clock waits: a 2 s move paused after 0.5 s for 3 s ends 3 s late.
//
//   MoveTo(p, 2 s)   : frame 1: step ... first frame at or past 2 s: position p, then onComplete
//
// A duration of 0 or less ends on the first step, at the destination.
// Cost: one every-frame registration per running move; no allocation per step.
class MoveTween {
public:
    MoveTween() = default;

    bool IsPlaying() const;
    bool IsPaused() const;
    void Kill();

private:
    friend MoveTween MoveTo(engine::Transform&, engine::Vector3, double, MoveEase, std::function<void()>,
                            std::string);
    friend MoveTween LocalMoveTo(engine::Transform&, engine::Vector3, double, MoveEase, std::function<void()>,
                                 std::string);
    explicit MoveTween(std::shared_ptr<detail::MoveState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::MoveState> state_;
};

// The world position from where it stands at the first step to `to`; `onComplete` runs after the
// last step. `id` names the move for Kill(object, id); empty names nothing.
MoveTween MoveTo(engine::Transform& target, engine::Vector3 to, double duration, MoveEase ease = MoveEase::Linear,
                 std::function<void()> onComplete = nullptr, std::string id = "");
// The same in the parent's space.
MoveTween LocalMoveTo(engine::Transform& target, engine::Vector3 to, double duration,
                      MoveEase ease = MoveEase::Linear, std::function<void()> onComplete = nullptr,
                      std::string id = "");

// Ends every running move of the object named `id`, without its completion.
void Kill(engine::GameObject& object, std::string_view id);
// Stops and restarts the clock of every running move of the object; both are idempotent.
void Pause(engine::GameObject& object);
void Resume(engine::GameObject& object);
// Moves of the object still running (paused ones included).
int RunningMoves(const engine::GameObject& object);

}  // namespace tween
