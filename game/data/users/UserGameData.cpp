/*
 * Builds the tapping-game list from an answer's root.
 */
#include "game/data/users/UserGameData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

// An empty list alone cannot tell a missing key from a null one, so presence is kept separately.
UserGameData::UserGameData(const Dravo::Json::JsonNode& root)
    : userGames_(CollectionReading::Read<UserGame>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
