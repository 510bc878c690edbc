/*
 * Reads a required flag, then four collections and the reaction, all from one parsed root.
 */
#include "game/server/response/ClubPresentResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ClubPresentResponse::ClubPresentResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // Unlike the club order's answer, a missing flag throws here, before a collection is read.
    scenarioStart_ = root["ScenarioStart"].Get<bool>();
    userCharacterData_ = ResponseReading::Shared<Database::Users::UserCharacterData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userCharacterAvatarData_ = ResponseReading::Shared<Database::Users::UserCharacterAvatarData>(root);
    // Takes the root without a key, so the pointer is set even without a reaction.
    characterActionData_ = ResponseReading::Shared<Database::CharacterActionData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
