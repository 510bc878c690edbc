#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace audio {

// A mixer asset: its output groups and its exposed volume parameters, in decibels from -80
// (silent) to 0 (full). Nothing is mixed: the parameters are kept for whoever reads them.
class AudioMixer {
public:
    static constexpr float MinDecibel = -80.0f;
    static constexpr float MaxDecibel = 0.0f;

    // `parameters`: the exposed names with their values in the asset (clamped as SetFloat does).
    AudioMixer(std::string name, const std::vector<std::string>& groupNames,
               std::vector<std::pair<std::string, float>> parameters);

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }
    // The group of that exact name; null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Sets an exposed parameter, clamped to -80..0 dB. A name that is not exposed changes nothing
    // and returns false, with a warning naming it.
    bool SetFloat(std::string_view name, float decibel);
    // False, leaving `decibel` as it was, for a name that is not exposed.
    bool GetFloat(std::string_view name, float& decibel) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<std::pair<std::string, float>> parameters_;
};

}  // namespace audio
