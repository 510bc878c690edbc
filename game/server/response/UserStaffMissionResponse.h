#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The staff and the missions: the answer of a level-up.
class UserStaffMissionResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails as well when "MissionInfo" is there but not a boolean.
    explicit UserStaffMissionResponse(std::string_view body)
        : UserStaffMissionResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
    }
    // Read after every other member; false when the answer has none.
    bool MissionInfo() const { return missionInfo_; }

private:
    explicit UserStaffMissionResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
