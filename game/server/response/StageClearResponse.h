#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/answers/StageClearData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a cleared puzzle battle: what it gave and what the player now holds.
class StageClearResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::StageClearData,
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserLevelData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails as well when "MissionInfo" is there but not a boolean.
    explicit StageClearResponse(std::string_view body)
        : StageClearResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // The items received; an empty list when the answer has no "GetItems".
    const std::shared_ptr<const Database::StageClearData>& StageClearData() const { return stageClearData_; }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserLevelData>& UserLevelData() const {
        return userLevelData_;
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
    explicit StageClearResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::StageClearData> stageClearData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserLevelData> userLevelData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
