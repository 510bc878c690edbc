/*
 * Reads one character row and answers whether an id stands in one of its two comma lists. The
 * lists are kept as the text received and split anew at each check, so a missing list simply
 * contains nothing.
 */
#include "game/data/users/UserCharacter.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/IdList.h"

namespace Selvora::VxModule::Database::Users {

namespace {

// The server sends no costume as a missing key, null or the empty text.
std::int32_t WearAvatar(const Dravo::Json::JsonNode& node) {
    const Dravo::Json::JsonNode value = node["WearAvatarID"];
    if (value.IsNull()) return 0;
    // The type is tested first, so a number is not asked for as text but goes on to Int below.
    if (value.TypeName() == "String" && value.Get<std::optional<std::string_view>>()->empty()) return 0;
    return RecordReading::Int(node, "WearAvatarID");
}

}  // namespace

UserCharacter::UserCharacter(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        characterID_ = RecordReading::Int(node, "CharacterID");
        scenarioLevelID_ = RecordReading::Int(node, "ScenarioLevelID");
        favorabilityRating_ = RecordReading::Int(node, "FavorabilityRating");
        degreeOfContribution_ = RecordReading::Int(node, "DegreeOfContribution");
        premiumList_ = RecordReading::Text(node, "PremiumList");
        playScenarioList_ = RecordReading::Text(node, "PlayScenarioList");
        // Read last: a costume that fails leaves the row marked as not completed, though the
        // fields above are already filled.
        wearAvatarID_ = WearAvatar(node);
    });
    node.Dispose();
}

// Compares whole ids, not pieces of text: in "3,12" the step 12 is found and 1 is not.
bool UserCharacter::CheckPlayScenario(std::int32_t scenarioLevel) const {
    return IdListContains(playScenarioList_, scenarioLevel);
}

bool UserCharacter::CheckPremiumScenario(std::int32_t premiumID) const {
    return IdListContains(premiumList_, premiumID);
}

}  // namespace Selvora::VxModule::Database::Users
