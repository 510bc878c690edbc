/*
 * Reads the profile through the base class, then four row lists from the same root.
 */
#include "game/server/response/LoginResponse.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Network {

using Database::CollectionReading;

// Members are initialized in declaration order, whatever the order here; the first list that
// throws keeps the later ones from being read.
LoginResponse::LoginResponse(const Dravo::Json::JsonNode& root)
    : UserResponse(root),
      UserPresents(CollectionReading::Rows<Response::PresentResponse>(root["UserPresents"])),
      UserLoginBonus(CollectionReading::Rows<Response::LoginBonusResponse>(root["UserLoginBonus"])),
      distributions_(CollectionReading::Rows<Database::Distribution>(root["Distributions"])),
      distributionItems_(CollectionReading::Rows<Database::DistributionItem>(root["DistributionItems"])) {}

}  // namespace Selvora::VxModule::Network
