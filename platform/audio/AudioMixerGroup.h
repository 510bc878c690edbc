#pragma once

#include <string>
#include <utility>

namespace audio {

// An output group of a mixer (effects, music, voices); sources name the group they play through.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace audio
