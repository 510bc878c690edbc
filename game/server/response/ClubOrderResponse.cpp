/*
 * Reads a flag, two collections and an optional reaction from one parsed root.
 */
#include "game/server/response/ClubOrderResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ClubOrderResponse::ClubOrderResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    const Dravo::Json::JsonNode scenarioStart = root["ScenarioStart"];
    // The null test must come first, since Get<bool> fails on null: a missing flag gives false, a
    // text still throws.
    scenarioStart_ = !scenarioStart.IsNull() && scenarioStart.Get<bool>();
    userCharacterData_ = ResponseReading::Shared<Database::Users::UserCharacterData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    characterActionData_ =
        ResponseReading::SharedWhenPresent<Database::CharacterActionData>(root, "CharacterAction");
}

}  // namespace Selvora::VxModule::Network::Response
