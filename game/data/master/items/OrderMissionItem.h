#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// One reward of an order mission; the rewards of a mission are all rows with its id.
class OrderMissionItem : public RewardItemBase {
public:
    explicit OrderMissionItem(Dravo::Json::JsonNode& node);

    std::int32_t OrderMissionID() const { return orderMissionID_; }

private:
    std::int32_t orderMissionID_ = 0;
};

}  // namespace Selvora::VxModule::Database
