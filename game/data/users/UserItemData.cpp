/*
 * Builds the item list from an answer's root and records separately whether the answer carried the
 * key at all.
 */
#include "game/data/users/UserItemData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserItemData::UserItemData(const Dravo::Json::JsonNode& root)
    : userItems_(CollectionReading::Read<UserItem>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
