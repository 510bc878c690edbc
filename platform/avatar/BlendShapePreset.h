#pragma once

#include <string>
#include <string_view>

namespace avatar {

// The avatar runtime's standard expressions; Unknown names a clip of the avatar's own.
enum class BlendShapePreset { Unknown, Neutral, Angry, Fun, Sorrow, Blink, A, I, U, E, O };

std::string_view PresetName(BlendShapePreset preset);

// A clip by preset or, for Unknown, by its name.
struct ShapeKey {
    BlendShapePreset Preset = BlendShapePreset::Unknown;
    std::string Name;

    static ShapeKey FromPreset(BlendShapePreset preset) { return {preset, std::string(PresetName(preset))}; }
    static ShapeKey FromName(std::string name) { return {BlendShapePreset::Unknown, std::move(name)}; }

    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

}  // namespace avatar
