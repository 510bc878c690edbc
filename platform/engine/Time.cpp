/*
 * Reads the current engine's clock afresh on each call and keeps no time of its own. Only the time
 * scale can be changed from here.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {

std::int64_t Time::frameCount() { return Engine::Current().clock().FrameCount; }
// Narrowing loses precision as the clock grows: from 131072 seconds (about 36 hours) neighbouring
// floats are 1/64 second apart, roughly one frame at 60 a second.
float Time::time() { return static_cast<float>(Engine::Current().clock().Time); }
double Time::timeAsDouble() { return Engine::Current().clock().Time; }
float Time::deltaTime() { return static_cast<float>(Engine::Current().clock().DeltaTime); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().clock().UnscaledTime); }
double Time::unscaledTimeAsDouble() { return Engine::Current().clock().UnscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().clock().UnscaledDeltaTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(Engine::Current().timeSinceSceneLoad()); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }

}  // namespace engine
