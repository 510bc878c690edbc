#pragma once

#include <string>

#include "framework/presentation/sound/config/SoundSetting.h"
#include "platform/engine/objects/Component.h"

namespace Dravo::Audio {

// Part of the sound manager's hook template: where the sound settings are kept.
class SoundSettingHook : public engine::Component {
public:
    std::string FileName = "SoundSettings.txt";

    // FilePath = the persistent data folder + "/" + FileName.
    void Hook(Config::SoundSetting& setting);
};

}  // namespace Dravo::Audio
