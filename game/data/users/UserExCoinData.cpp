/*
 * Builds the coin list from a whole answer; a value that is no array leaves no list, though the
 * key still counts as present.
 */
#include "game/data/users/UserExCoinData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserExCoinData::UserExCoinData(const Dravo::Json::JsonNode& root)
    : userExCoins_(CollectionReading::Read<UserExCoin>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
