/*
 * Steps a stored phase, by default by 5 x 0.0333 = 0.1665 radians per call, and scales its sine
 * into 0 to 1.
 */
#include "framework/core/timers/Flashing.h"

#include <cmath>

namespace Dravo::Utilities {

float Flashing::GetValue() {
    time_ += angularFrequency_ * Fps;
    return std::sin(time_) * 0.5F + 0.5F;
}

}  // namespace Dravo::Utilities
