#pragma once

#include <cstdint>

namespace Selvora::VxModule::Database {

// The reward shown on a rewarded-video offer, built in code.
class AdRewardItem {
public:
    AdRewardItem(std::int32_t itemId, std::int32_t itemValue) : ItemId(itemId), ItemValue(itemValue) {}

    std::int32_t ItemId;
    std::int32_t ItemValue;
};

}  // namespace Selvora::VxModule::Database
