#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a mission reward received: the missions and what the reward went to.
class OrderMissionResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserLevelData,
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserOrderMissionData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit OrderMissionResponse(std::string_view body)
        : OrderMissionResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserLevelData>& UserLevelData() const {
        return userLevelData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }

private:
    explicit OrderMissionResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserLevelData> userLevelData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
};

}  // namespace Selvora::VxModule::Network::Response
