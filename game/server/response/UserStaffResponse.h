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

// The items and the staff: the answer of a hire, a dispatch, a work item, a puzzle start and
// the per-model staff download.
class UserStaffResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData};

    // Fails when the body is not JSON or its root is not an object.
    explicit UserStaffResponse(std::string_view body)
        : UserStaffResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }

private:
    explicit UserStaffResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
};

}  // namespace Selvora::VxModule::Network::Response
