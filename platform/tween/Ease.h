#pragma once

namespace tween {

// How a tween's progress (0 to 1 of its duration) maps to the share of the way covered.
enum class Ease { Linear, InOutSine };

// The share covered at progress `t`, clamped to [0, 1]: 0 at 0 and 1 at 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace tween
