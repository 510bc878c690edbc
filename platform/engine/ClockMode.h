#pragma once

namespace engine {

// Fixed: every frame advances the clocks by the fixed delta, and the loop runs as fast as it can.
// RealTime: the delta is the measured time since the previous frame, and Run paces frames to the
// fixed delta.
enum class ClockMode { Fixed, RealTime };

}  // namespace engine
