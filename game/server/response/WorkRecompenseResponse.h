#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/answers/GetItem.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of collected works: what the player now holds and the reward. After its base it
// catches: the first reading error is logged and the members read before it are kept.
class WorkRecompenseResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails only in its base: when the body is not JSON or its root is not an object.
    explicit WorkRecompenseResponse(std::string_view body)
        : WorkRecompenseResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    // 0 when the answer has none.
    std::int32_t RewardMoney() const { return rewardMoney_; }
    // No list when the answer has none (not an empty one).
    const std::optional<std::vector<Database::GetItem>>& RewardItems() const { return rewardItems_; }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
    }
    // Read last; false when the answer has none or it could not be read.
    bool MissionInfo() const { return missionInfo_; }

private:
    explicit WorkRecompenseResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::int32_t rewardMoney_ = 0;
    std::optional<std::vector<Database::GetItem>> rewardItems_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
