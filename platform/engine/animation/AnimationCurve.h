#pragma once

#include <utility>
#include <vector>

namespace engine {

// A key of a curve: its time, its value and the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend constexpr bool operator==(Keyframe, Keyframe) = default;
};

// A curve as content authors it: its keys in time order. Nothing here evaluates it; the one
// reader of curves (the binary writer) refuses them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
