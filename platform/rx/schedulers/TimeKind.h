#pragma once

namespace rx {

// Which clock a time-based stream follows: scaled game time stops with a time scale of 0.
enum class TimeKind { Scaled, Unscaled };

}  // namespace rx
