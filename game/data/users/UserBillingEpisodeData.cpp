/*
 * Builds the episode list from a whole answer; a row that fails stays in the list with its own
 * IsReadCompleted false, without failing the list.
 */
#include "game/data/users/UserBillingEpisodeData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserBillingEpisodeData::UserBillingEpisodeData(const Dravo::Json::JsonNode& root)
    : userBillingEpisodes_(CollectionReading::Read<UserBillingEpisode>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
