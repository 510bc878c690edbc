#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/presentation/sound/config/AudioConfig.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Audio::Config {

// The player's sound settings as the settings file holds them: one JSON object on one line,
// every value wrapped under "value", keys in this order:
//   {"Se":{"Enable":{"value":true},"Volume":{"value":1.0}},
//    "Bgm":{"Enable":{"value":true},"Volume":{"value":1.0}},"IsVibrationOn":{"value":true}}
struct SaveData {
    AudioConfig Se;
    AudioConfig Bgm;
    rx::ReactiveProperty<bool> IsVibrationOn{true};

    // Without the byte-order mark the file adds. Always JSON: a volume that is not finite is
    // written as the default, 1.0.
    std::string ToJson() const;
    // Takes the text with or without a leading byte-order mark. Unknown keys are ignored and
    // absent (or null) ones keep their defaults; a volume beyond the range of a float (or not
    // finite) is logged and keeps its default. Text that is not a JSON object, or a known key
    // whose value has the wrong type, raises lang::FormatException; nothing else escapes.
    static std::unique_ptr<SaveData> FromJson(std::string_view text);
};

}  // namespace Dravo::Audio::Config
