/*
 * Keeps a mixer's groups and decibel values in plain lists searched by exact name, clamping values
 * as they are stored so that reading needs no clamp.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/engine/log/Debug.h"

namespace audio {

AudioMixer::AudioMixer(std::string name, const std::vector<std::string>& groupNames,
                       std::vector<std::pair<std::string, float>> parameters)
    : name_(std::move(name)), parameters_(std::move(parameters)) {
    for (const std::string& group : groupNames) groups_.push_back(std::make_shared<AudioMixerGroup>(group));
    // An asset value of 6 is kept as 0 and one of -100 as -80.
    for (auto& [parameter, value] : parameters_) value = std::clamp(value, MinDecibel, MaxDecibel);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    // The caller shares the mixer's own group object; of two groups with one name, the first is
    // found.
    for (const auto& group : groups_)
        if (group->name() == name) return group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibel) {
    for (auto& [parameter, value] : parameters_) {
        // Duplicate names are not refused, but SetFloat and GetFloat both stop at the first match,
        // so they agree.
        if (parameter == name) {
            value = std::clamp(decibel, MinDecibel, MaxDecibel);
            return true;
        }
    }
    engine::Debug::LogWarning("AudioMixer " + name_ + ": no exposed parameter " + std::string(name));
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibel) const {
    for (const auto& [parameter, value] : parameters_) {
        if (parameter == name) {
            decibel = value;
            return true;
        }
    }
    return false;
}

}  // namespace audio
