#pragma once

#include <memory>
#include <utility>

#include "framework/presentation/sound/ClipTableAsset.h"

namespace Dravo::Audio {

// Held, not used, here: the pools' templates stay out of every unit that plays a sound.
class SourcePool;

// What every player works on: the manager's clip table and the source pools.
struct PlayerArgument {
    PlayerArgument(std::shared_ptr<ClipTableAsset> clip, std::shared_ptr<SourcePool> pool)
        : Clip(std::move(clip)), Pool(std::move(pool)) {}

    std::shared_ptr<ClipTableAsset> Clip;
    std::shared_ptr<SourcePool> Pool;
};

}  // namespace Dravo::Audio
