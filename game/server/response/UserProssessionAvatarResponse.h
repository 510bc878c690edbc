#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The per-model download of the owned costumes.
class UserProssessionAvatarResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserProssessionAvatarData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit UserProssessionAvatarResponse(std::string_view body)
        : UserProssessionAvatarResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }

private:
    explicit UserProssessionAvatarResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
};

}  // namespace Selvora::VxModule::Network::Response
