#pragma once

#include <cstdint>

namespace engine {

// The frame clocks of the running engine, in the engine's float seconds (the *AsDouble forms
// give the exact clock the timers use).
class Time {
public:
    static std::int64_t frameCount();
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
