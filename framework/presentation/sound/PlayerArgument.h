#pragma once

#include <memory>
#include <utility>

#include "framework/presentation/sound/ClipTableAsset.h"
#include "framework/presentation/sound/SourcePool.h"

namespace Dravo::Audio {

// What every player works on: the manager's clip table and the source pools.
struct PlayerArgument {
    PlayerArgument(std::shared_ptr<ClipTableAsset> clip, std::shared_ptr<SourcePool> pool)
        : Clip(std::move(clip)), Pool(std::move(pool)) {}

    std::shared_ptr<ClipTableAsset> Clip;
    std::shared_ptr<SourcePool> Pool;
};

}  // namespace Dravo::Audio
