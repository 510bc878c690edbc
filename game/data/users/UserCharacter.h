#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// The player's record of one featured character: the story step reached, the points compared with
// its thresholds, and the comma lists of premium episodes and story steps already played.
class UserCharacter {
public:
    explicit UserCharacter(Dravo::Json::JsonNode& node);

    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t ScenarioLevelID() const { return scenarioLevelID_; }
    std::int32_t FavorabilityRating() const { return favorabilityRating_; }
    std::int32_t DegreeOfContribution() const { return degreeOfContribution_; }
    const std::optional<std::string>& PremiumList() const { return premiumList_; }
    const std::optional<std::string>& PlayScenarioList() const { return playScenarioList_; }
    std::int32_t WearAvatarID() const { return wearAvatarID_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // Whether the story step is one of PlayScenarioList's ids.
    bool CheckPlayScenario(std::int32_t scenarioLevel) const;
    // Whether the premium episode is one of PremiumList's ids.
    bool CheckPremiumScenario(std::int32_t premiumID) const;

private:
    std::int32_t characterID_ = 0;
    std::int32_t scenarioLevelID_ = 0;
    std::int32_t favorabilityRating_ = 0;
    std::int32_t degreeOfContribution_ = 0;
    std::optional<std::string> premiumList_;
    std::optional<std::string> playScenarioList_;
    std::int32_t wearAvatarID_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
