#pragma once

#include "game/data/answers/AdRewardItem.h"
#include "game/data/shared/AdCategory.h"

namespace Selvora::Scripts::Settings {

// The fixed reward offered for a rewarded ad of each category that has one. The records are made
// once and the same one is handed out on every request; callers only read them.
class AdRewardItems {
public:
    AdRewardItems() = delete;

    static const VxModule::Database::AdRewardItem& Akiba_Reward();
    static const VxModule::Database::AdRewardItem& Gacha_Reward();
    static const VxModule::Database::AdRewardItem& Tap_Reward();
    static const VxModule::Database::AdRewardItem& Atelier_Reward();

    // The record of Akiba, Gacha, Tap or Atelier. Any other category, or a number outside the
    // enumeration, throws lang::ArgumentOutOfRangeException naming the parameter "category" and the
    // value it was given.
    static const VxModule::Database::AdRewardItem& GetRewardItem(AdCategory category);
};

}  // namespace Selvora::Scripts::Settings
