/*
 * Fills the ad list from a whole answer and notes apart from it whether the key was sent, since an
 * absent key also gives an empty list.
 */
#include "game/data/users/UserAdData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserAdData::UserAdData(const Dravo::Json::JsonNode& root)
    : userAdSettings_(CollectionReading::Read<UserAdSetting>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
