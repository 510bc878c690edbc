#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserStaffData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response::Ads {

// The answer of a work completed by a watched video.
class AdWorkCompleteResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserAdData,
        Database::UserCollection::UserStaffData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit AdWorkCompleteResponse(std::string_view body)
        : AdWorkCompleteResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserAdData>& UserAdData() const { return userAdData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }

private:
    explicit AdWorkCompleteResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserAdData> userAdData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
};

}  // namespace Selvora::VxModule::Network::Response::Ads
