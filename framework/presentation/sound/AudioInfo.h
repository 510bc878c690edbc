#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioClip.h"

namespace Dravo::Audio {

// One row of the clip table. Rows are shared: the players rent sources under the row itself.
struct AudioInfo {
    // What players look the row up by (exact, case-sensitive).
    std::string IdentifierKey;
    // Named in error messages.
    std::string DisplayName;
    std::shared_ptr<const engine::AudioClip> Clip;
    // Given to the source when it starts.
    float Volume = 1;
    // At most this many sources rented for the row at once.
    std::int32_t DuplicateSize = 5;
    std::shared_ptr<audio::AudioMixerGroup> MixerGroup;
};

}  // namespace Dravo::Audio
