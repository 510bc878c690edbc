/*
 * Builds the costume list from an answer's root; the key's spelling has to match the one the
 * server sends, "UserProssessionAvatars".
 */
#include "game/data/users/UserProssessionAvatarData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserProssessionAvatarData::UserProssessionAvatarData(const Dravo::Json::JsonNode& root)
    : userProssessionAvatars_(CollectionReading::Read<UserProssessionAvatar>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
