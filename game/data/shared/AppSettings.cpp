/*
 * Reports at error level, when SetUp runs, that debug mode is on.
 */
#include "game/data/shared/AppSettings.h"

#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Settings {

void AppSettings::SetUp() {
    if (IsDebugBuild) engine::Debug::LogError("Warning Is Debug Mode");
}

}  // namespace Selvora::Scripts::Settings
