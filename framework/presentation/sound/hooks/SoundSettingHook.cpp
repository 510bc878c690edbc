/*
 * Sets the settings file's path in the persistent data folder; nothing is read until
 * ApplySettings, and without the path Save throws.
 */
#include "framework/presentation/sound/hooks/SoundSettingHook.h"

#include "platform/engine/device/Application.h"

namespace Dravo::Audio {

void SoundSettingHook::Hook(Config::SoundSetting& setting) {
    setting.SettingData().FilePath =
        engine::Application::Current().persistentDataPath().string() + "/" + FileName;
}

}  // namespace Dravo::Audio
