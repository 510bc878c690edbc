#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One order mission.
class OrderMission {
public:
    explicit OrderMission(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    OrderMission(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Title() const { return title_.Get(); }
    const std::optional<std::string>& Description() const { return description_.Get(); }
    std::int32_t MissionTypeID() const { return missionTypeID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText title_;
    MasterText description_;
    std::int32_t missionTypeID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
