#pragma once

#include <cstdint>

#include "game/data/gacha/Gacha.h"
#include "game/data/manager/Held.h"

namespace Selvora::Scripts::Gacha {

// One draw offered by the confirmation: the gacha and how many at once (1 or 10).
struct GachaProperty {
    VxModule::Database::Held<VxModule::Database::Gacha> Gacha;
    std::int32_t TurnNum = 0;
};

}  // namespace Selvora::Scripts::Gacha
