/*
 * Copies the template's mixer and voice group into the manager's audio data; a missing mixer is
 * logged and stored as null.
 */
#include "framework/presentation/sound/hooks/MixerHook.h"

#include "platform/engine/log/Debug.h"

namespace Dravo::Audio {

void MixerHook::Hook(Sound::AudioData& data) {
    if (!Mixer) engine::Debug::LogError("AudioMixerがセットされていません");
    data.Mixer = Mixer;
    data.AttentionMixerGroup = AttentionMixerGroup;
}

}  // namespace Dravo::Audio
