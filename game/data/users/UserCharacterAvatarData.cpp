/*
 * Builds the costume list from a whole answer; a null key gives an empty list that counts as sent,
 * an absent key one that does not.
 */
#include "game/data/users/UserCharacterAvatarData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserCharacterAvatarData::UserCharacterAvatarData(const Dravo::Json::JsonNode& root)
    : userCharacterAvatars_(CollectionReading::Read<UserCharacterAvatar>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
