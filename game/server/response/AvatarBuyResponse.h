#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The costume purchase's answer, whose profile comes as the first element of a "User" array.
class AvatarBuyResponse : public ApiResponseBase {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserProssessionAvatarData};

    // Fails as well when "User" is not an array with at least one element.
    explicit AvatarBuyResponse(std::string_view body)
        : AvatarBuyResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const Database::Users::UserData& UserData() const { return userData_; }
    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }

private:
    explicit AvatarBuyResponse(const Dravo::Json::JsonNode& root);

    Database::Users::UserData userData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
};

}  // namespace Selvora::VxModule::Network::Response
