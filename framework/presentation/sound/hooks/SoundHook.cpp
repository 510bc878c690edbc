/*
 * Unpacks the manager's audio data and passes it to the mixer, pool and settings hooks found on
 * its own object. Each missing hook is logged and the others still run, so one gap in the template
 * does not stop the rest of the setup.
 */
#include "framework/presentation/sound/hooks/SoundHook.h"

#include <memory>

#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/hooks/MixerHook.h"
#include "framework/presentation/sound/hooks/ShrinkTimerHook.h"
#include "framework/presentation/sound/hooks/SoundSettingHook.h"
#include "platform/engine/log/Debug.h"

namespace Dravo::Audio {

void SoundHook::Hook(lang::Object present, Di::BaseManager& manager) {
    const auto* data = present.As<std::shared_ptr<Sound::AudioData>>();
    auto* sound = dynamic_cast<Sound*>(&manager);
    // Checked before any hook runs, so a wrong argument leaves the audio data unfilled.
    if (data == nullptr || *data == nullptr || sound == nullptr) {
        engine::Debug::LogError("SoundHook: the hook was not handed the sound manager's audio data");
        return;
    }
    if (auto* mixer = GetComponent<MixerHook>())
        mixer->Hook(**data);
    else
        engine::Debug::LogError("SoundHook: the template has no MixerHook");
    if (auto* pools = GetComponent<ShrinkTimerHook>())
        pools->Hook(**data, *sound);
    else
        engine::Debug::LogError("SoundHook: the template has no ShrinkTimerHook");
    auto* settings = GetComponent<SoundSettingHook>();
    // Needs both the hook on the template and the component that Sound::InstallBindings adds; the
    // message below covers either one missing.
    if (settings != nullptr && (*data)->SoundSetting)
        settings->Hook(*(*data)->SoundSetting);
    else
        engine::Debug::LogError("SoundHook: the template has no SoundSettingHook");
}

}  // namespace Dravo::Audio
