/*
 * Builds the list of level rows from an answer's root, with a separate flag for whether the key
 * was sent.
 */
#include "game/data/users/UserLevelData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserLevelData::UserLevelData(const Dravo::Json::JsonNode& root)
    : userLevels_(CollectionReading::Read<UserLevel>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
