#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/clubs/CharacterActionData.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a club present; its reaction is always built, empty when the answer has none.
class ClubPresentResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserCharacterData,
        Database::UserCollection::UserCharacterAvatarData,
        Database::UserCollection::UserProssessionAvatarData};

    // Fails as well when "ScenarioStart" is missing or not a boolean.
    explicit ClubPresentResponse(std::string_view body)
        : ClubPresentResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Copied into the scenario parameter of the same name.
    bool ScenarioStart() const { return scenarioStart_; }
    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }
    const std::shared_ptr<const Database::Users::UserCharacterAvatarData>& UserCharacterAvatarData() const {
        return userCharacterAvatarData_;
    }
    const std::shared_ptr<const Database::CharacterActionData>& CharacterActionData() const {
        return characterActionData_;
    }

private:
    explicit ClubPresentResponse(const Dravo::Json::JsonNode& root);

    bool scenarioStart_ = false;
    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
    std::shared_ptr<const Database::Users::UserCharacterAvatarData> userCharacterAvatarData_;
    std::shared_ptr<const Database::CharacterActionData> characterActionData_;
};

}  // namespace Selvora::VxModule::Network::Response
