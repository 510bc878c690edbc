/*
 * Finds the screen through the current engine on each call.
 */
#include "platform/engine/device/Screen.h"

#include "platform/engine/Engine.h"

namespace engine {

Screen& Screen::Current() { return Engine::Current().Screen(); }

}  // namespace engine
