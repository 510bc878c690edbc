/*
 * Builds the talk list and the key flag from one root, each by its own call on the same key.
 */
#include "game/data/users/UserTalkData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserTalkData::UserTalkData(const Dravo::Json::JsonNode& root)
    : userTalks_(CollectionReading::Read<UserTalk>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
