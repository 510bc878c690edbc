#pragma once

#include <functional>
#include <memory>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace tween {

namespace detail {
struct TweenState;
}

// A running tween, stepped on the frame clock (scaled time) in the Update phase of each frame
// after the one it was started in. It belongs to the object it was started on and ends with it,
// without a final step; Kill ends it at once, also without one. Dropping the handle does not stop
// it: the handle only names it.
//
//   To(0, 10, 0.3 s)   : frame 1: step(eased 0..10) ... first frame at or past 0.3 s: step(10), done
//
// Each step computes progress = (now - start - delay) / duration from the start time, so frame
// rate changes the number of steps, never the end time or the end value. A duration of 0 or less
// ends on the first step, at the end value.
// Cost: one every-frame registration per running tween; no allocation per step.
class Tween {
public:
    Tween() = default;

    bool IsPlaying() const;
    // Stops it where it is; nothing for a tween that has ended.
    void Kill();

private:
    friend Tween To(engine::Component&, float, float, double, std::function<void(float)>, double, Ease);
    friend Tween ScaleTo(engine::Transform&, engine::Vector3, double, double, Ease);
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::TweenState> state_;
};

// A value from `from` to `to` over `duration` seconds after `delay`; `onUpdate` gets each step's
// value (the last one exactly `to`). Owned by `owner`.
Tween To(engine::Component& owner, float from, float to, double duration, std::function<void(float)> onUpdate,
         double delay = 0, Ease ease = Ease::InOutSine);

// The transform's local scale from its value at the first step to `to`. Owned by the transform.
Tween ScaleTo(engine::Transform& target, engine::Vector3 to, double duration, double delay = 0,
              Ease ease = Ease::InOutSine);

}  // namespace tween
