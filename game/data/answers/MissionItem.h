#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// A mission reward row of the server's tables; no answer delivers it.
class MissionItem : public RewardItemBase {
public:
    explicit MissionItem(Dravo::Json::JsonNode& node);

    std::int32_t MissionID() const { return missionID_; }

private:
    std::int32_t missionID_ = 0;
};

}  // namespace Selvora::VxModule::Database
