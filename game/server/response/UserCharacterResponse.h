#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserCharacterData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The per-model download of the characters.
class UserCharacterResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserCharacterData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit UserCharacterResponse(std::string_view body)
        : UserCharacterResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }

private:
    explicit UserCharacterResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
};

}  // namespace Selvora::VxModule::Network::Response
