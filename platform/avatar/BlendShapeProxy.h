#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/avatar/BlendShapePreset.h"
#include "platform/engine/objects/Component.h"

namespace avatar {

// The avatar's face: one weight per clip, 0 to 1, set at once. Nothing is drawn; every weight it
// is given is recorded with its frame, so a ramp can be read tick by tick.
class BlendShapeProxy : public engine::Component {
public:
    struct Clip {
        BlendShapePreset Preset = BlendShapePreset::Unknown;
        std::string Name;
        float Weight = 0;
    };
    struct Write {
        std::int64_t Frame = 0;
        std::string Clip;
        float Weight = 0;
    };

    // The content's clips; a preset clip is named after its preset.
    void AddClip(BlendShapePreset preset);
    void AddClip(std::string name);
    const std::vector<Clip>& Clips() const { return clips_; }

    // The weight is recorded as given (a ramp may overshoot) and kept clamped to 0..1; a key the
    // avatar has no clip for is recorded and otherwise ignored.
    void ImmediatelySetValue(const ShapeKey& key, float weight);
    // By the clip's name, a preset clip's being its preset's: what a menu listing the clips by
    // name sets. Recorded and ignored alike for a name the avatar has no clip of.
    void ImmediatelySetValue(std::string_view name, float weight);
    // 0 for a key the avatar has no clip for.
    float GetValue(const ShapeKey& key) const;
    // Every clip's key with its weight, in the content's order.
    std::vector<std::pair<ShapeKey, float>> GetValues() const;

    const std::vector<Write>& Writes() const { return writes_; }
    void ClearWrites() { writes_.clear(); }

private:
    Clip* Find(const ShapeKey& key);
    const Clip* Find(const ShapeKey& key) const;

    std::vector<Clip> clips_;
    std::vector<Write> writes_;
};

}  // namespace avatar
