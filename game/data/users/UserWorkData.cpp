/*
 * Builds the work list and the key flag from one root, each by its own call on the same key.
 */
#include "game/data/users/UserWorkData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserWorkData::UserWorkData(const Dravo::Json::JsonNode& root)
    : userWorks_(CollectionReading::Read<UserWork>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
