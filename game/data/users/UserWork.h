#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// A work the player has opened; UserStaff::UserWorkID points to its ID.
class UserWork {
public:
    explicit UserWork(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t WorkID() const { return workID_; }
    std::int32_t ReleaseCount() const { return releaseCount_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t workID_ = 0;
    std::int32_t releaseCount_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
