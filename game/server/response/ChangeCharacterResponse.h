#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a change of the selected character.
class ChangeCharacterResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserCharacterData,
        Database::UserCollection::UserItemData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit ChangeCharacterResponse(std::string_view body)
        : ChangeCharacterResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }

private:
    explicit ChangeCharacterResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
};

}  // namespace Selvora::VxModule::Network::Response
