#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserPresentData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response::Ads {

// The answer of a watched video: the reward arrives as a present.
class AdPlayResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserAdData,
        Database::UserCollection::UserPresentData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit AdPlayResponse(std::string_view body) : AdPlayResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserPresentData>& UserPresentData() const {
        return userPresentData_;
    }
    const std::shared_ptr<const Database::Users::UserAdData>& UserAdData() const { return userAdData_; }

private:
    explicit AdPlayResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserPresentData> userPresentData_;
    std::shared_ptr<const Database::Users::UserAdData> userAdData_;
};

}  // namespace Selvora::VxModule::Network::Response::Ads
