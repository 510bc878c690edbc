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

    // Without the byte-order mark the file adds.
    std::string ToJson() const;
    // Takes the text with or without a leading byte-order mark. Unknown keys are ignored and
    // absent (or null) ones keep their defaults; text that is not a JSON object, or a known key
    // whose value has the wrong type, raises lang::FormatException.
    static std::unique_ptr<SaveData> FromJson(std::string_view text);
};

}  // namespace Dravo::Audio::Config
