#pragma once

#include <cstdint>
#include <memory>

#include "framework/presentation/sound/ClipTableAsset.h"
#include "framework/presentation/sound/Shrinker.h"
#include "framework/presentation/sound/Sound.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/resources/Template.h"

namespace Dravo::Audio {

// Part of the sound manager's hook template: the clip table, the three source templates and the
// pools' tuning. Its hook copies the table, builds the pools, preloads them over the next frames
// and starts their shrink timers.
class ShrinkTimerHook : public engine::Component {
public:
    static constexpr std::int32_t PreLoadThreshold = 2;
    static constexpr std::int32_t BgmPreLoadCount = 2;
    static constexpr std::int32_t AttentionPreLoadCount = 2;

    std::shared_ptr<const ClipTableAsset> ClipTable;
    std::shared_ptr<const engine::Template> SeSource;
    std::shared_ptr<const engine::Template> BgmSource;
    std::shared_ptr<const engine::Template> AttentionSource;
    Shrinker SeShrinker;
    Shrinker BgmShrinker;
    Shrinker AttentionShrinker;
    // Effect sources preloaded per effect row (the count truncated).
    float SePreLoadFactor = 0.5f;

    void Hook(Sound::AudioData& data, Sound& sound);
};

}  // namespace Dravo::Audio
