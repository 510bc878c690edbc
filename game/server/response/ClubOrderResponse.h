#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/clubs/CharacterActionData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a club order; the character's reaction only when the answer carries one.
class ClubOrderResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserCharacterData};

    // Fails as well when "ScenarioStart" is there but not a boolean.
    explicit ClubOrderResponse(std::string_view body)
        : ClubOrderResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Copied into the scenario parameter of the same name.
    bool ScenarioStart() const { return scenarioStart_; }
    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    // None when the answer does not carry it.
    const std::shared_ptr<const Database::CharacterActionData>& CharacterActionData() const {
        return characterActionData_;
    }

private:
    explicit ClubOrderResponse(const Dravo::Json::JsonNode& root);

    bool scenarioStart_ = false;
    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::CharacterActionData> characterActionData_;
};

}  // namespace Selvora::VxModule::Network::Response
