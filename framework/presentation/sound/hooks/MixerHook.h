#pragma once

#include <memory>

#include "framework/presentation/sound/Sound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/objects/Component.h"

namespace Dravo::Audio {

// Part of the sound manager's hook template: the mixer and the group voices play through.
class MixerHook : public engine::Component {
public:
    std::shared_ptr<audio::AudioMixer> Mixer;
    std::shared_ptr<audio::AudioMixerGroup> AttentionMixerGroup;

    void Hook(Sound::AudioData& data);
};

}  // namespace Dravo::Audio
