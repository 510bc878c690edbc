#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// One material of one limit break: StaffID is the staff member being limit-broken, ItemID and
// Value the material; the rows of one break share StaffID and LimitBreakNum (1 to 4).
class StaffLimitItem : public RewardItemBase {
public:
    explicit StaffLimitItem(Dravo::Json::JsonNode& node);

    std::int32_t LimitBreakNum() const { return limitBreakNum_; }

private:
    std::int32_t limitBreakNum_ = 0;
};

}  // namespace Selvora::VxModule::Database
