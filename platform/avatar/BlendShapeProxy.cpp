/*
 * Stores one weight per clip and a log of every weight it was asked to set. Both setters end in
 * the one taking a key, which logs first and then looks for the clip. Clips are found by a linear
 * search in the order they were added, so the first match wins.
 */
#include "platform/avatar/BlendShapeProxy.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace avatar {

std::string_view PresetName(BlendShapePreset preset) {
    switch (preset) {
        case BlendShapePreset::Neutral: return "Neutral";
        case BlendShapePreset::Angry: return "Angry";
        case BlendShapePreset::Fun: return "Fun";
        case BlendShapePreset::Sorrow: return "Sorrow";
        case BlendShapePreset::Blink: return "Blink";
        case BlendShapePreset::A: return "A";
        case BlendShapePreset::I: return "I";
        case BlendShapePreset::U: return "U";
        case BlendShapePreset::E: return "E";
        case BlendShapePreset::O: return "O";
        case BlendShapePreset::Unknown: break;
    }
    return "Unknown";
}

// The preset's name is stored with the clip, so that it can also be found by name.
void BlendShapeProxy::AddClip(BlendShapePreset preset) {
    clips_.push_back({preset, std::string(PresetName(preset)), 0});
}

void BlendShapeProxy::AddClip(std::string name) { clips_.push_back({BlendShapePreset::Unknown, std::move(name), 0}); }

BlendShapeProxy::Clip* BlendShapeProxy::Find(const ShapeKey& key) {
    // Only drops the const that the shared search added; this object is not const here.
    return const_cast<Clip*>(std::as_const(*this).Find(key));
}

const BlendShapeProxy::Clip* BlendShapeProxy::Find(const ShapeKey& key) const {
    for (const Clip& clip : clips_) {
        // A preset key matches by preset alone and its name is ignored. An Unknown key matches by
        // name among all clips, so FromName("Angry") also finds the Angry preset's clip.
        if (key.Preset != BlendShapePreset::Unknown ? clip.Preset == key.Preset : clip.Name == key.Name) return &clip;
    }
    return nullptr;
}

void BlendShapeProxy::ImmediatelySetValue(const ShapeKey& key, float weight) {
    const engine::Engine* running = engine::Engine::TryCurrent();
    // Logged under the key's name before the lookup and the clamp: a weight of 1.2 is logged as
    // 1.2 but kept as 1. Without a running engine the frame is 0.
    writes_.push_back({running != nullptr ? running->clock().FrameCount : 0, key.Name, weight});
    if (Clip* clip = Find(key)) clip->Weight = std::clamp(weight, 0.0f, 1.0f);
}

void BlendShapeProxy::ImmediatelySetValue(std::string_view name, float weight) {
    for (const Clip& clip : clips_) {
        if (clip.Name == name) {
            // The key takes the clip's own preset, so the lookup that follows goes by preset for a
            // preset clip.
            ImmediatelySetValue(ShapeKey{clip.Preset, clip.Name}, weight);
            return;
        }
    }
    ImmediatelySetValue(ShapeKey::FromName(std::string(name)), weight);
}

std::vector<std::pair<ShapeKey, float>> BlendShapeProxy::GetValues() const {
    std::vector<std::pair<ShapeKey, float>> values;
    values.reserve(clips_.size());
    for (const Clip& clip : clips_) values.emplace_back(ShapeKey{clip.Preset, clip.Name}, clip.Weight);
    return values;
}

float BlendShapeProxy::GetValue(const ShapeKey& key) const {
    const Clip* clip = Find(key);
    return clip != nullptr ? clip->Weight : 0.0f;
}

}  // namespace avatar
