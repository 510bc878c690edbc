#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// A daily-mission reward row of the server's tables; no answer delivers it.
class DailyMissionItem : public RewardItemBase {
public:
    explicit DailyMissionItem(Dravo::Json::JsonNode& node);

    std::int32_t AcquisitionPoint() const { return acquisitionPoint_; }

private:
    std::int32_t acquisitionPoint_ = 0;
};

}  // namespace Selvora::VxModule::Database
