#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InOutSine:
            // Exact at both ends, so the last step lands on the end value.
            if (t >= 1.0f) return 1.0f;
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
    }
    return t;
}

}  // namespace tween
