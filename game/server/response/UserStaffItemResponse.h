#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The staff and the items: the answer of a limit break, a characteristic raised and a staff
// recovery after a battle.
class UserStaffItemResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData};

    // Fails when the body is not JSON or its root is not an object.
    explicit UserStaffItemResponse(std::string_view body)
        : UserStaffItemResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }

private:
    explicit UserStaffItemResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
};

}  // namespace Selvora::VxModule::Network::Response
