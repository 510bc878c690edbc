#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A sound by name and shape; nothing is decoded or played here.
class AudioClip {
public:
    AudioClip(std::string name, float length, std::int32_t channels, std::int32_t frequency)
        : name_(std::move(name)), length_(length), channels_(channels), frequency_(frequency) {}
    virtual ~AudioClip() = default;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    std::int32_t channels() const { return channels_; }
    // Samples a second.
    std::int32_t frequency() const { return frequency_; }

private:
    std::string name_;
    float length_;
    std::int32_t channels_;
    std::int32_t frequency_;
};

}  // namespace engine
