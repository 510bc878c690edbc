/*
 * Maps an ad category to its fixed reward record. Each record is a function-local static, built on
 * the first request for it and returned by reference afterwards, so GetRewardItem hands out the
 * same objects as the single accessors.
 */
#include "game/kit/text/AdRewardItems.h"

#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::Settings {

using VxModule::Database::AdRewardItem;

const AdRewardItem& AdRewardItems::Akiba_Reward() {
    static const AdRewardItem reward(2, 50);
    return reward;
}

const AdRewardItem& AdRewardItems::Gacha_Reward() {
    static const AdRewardItem reward(22, 50);
    return reward;
}

const AdRewardItem& AdRewardItems::Tap_Reward() {
    static const AdRewardItem reward(2, 10);
    return reward;
}

const AdRewardItem& AdRewardItems::Atelier_Reward() {
    static const AdRewardItem reward(12, 1);
    return reward;
}

const AdRewardItem& AdRewardItems::GetRewardItem(AdCategory category) {
    switch (category) {
        case AdCategory::Akiba: return Akiba_Reward();
        case AdCategory::Gacha: return Gacha_Reward();
        case AdCategory::Tap: return Tap_Reward();
        case AdCategory::Atelier: return Atelier_Reward();
        // Categories without a reward and numbers outside the enumeration both leave the switch
        // here and reach the throw, so a new rewarded category needs its own case above.
        default: break;
    }
    throw lang::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'category')\nActual value was " +
        Dravo::EnumName(category) + ".");
}

}  // namespace Selvora::Scripts::Settings
