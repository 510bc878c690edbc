/*
 * Holds one mission counter row, set by its constructor and then read through getters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// A running count for one mission type.
class UserMissionCounter {
public:
    explicit UserMissionCounter(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t MissionTypeID() const { return missionTypeID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t missionTypeID_ = 0;
    std::int32_t value_ = 0;
    // Check this before relying on the numbers, since a counter of 0 is also what an unread row
    // shows.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
