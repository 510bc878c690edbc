/*
 * Builds the present list from an answer's root, noting separately whether the key was sent, even
 * as null.
 */
#include "game/data/users/UserPresentData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserPresentData::UserPresentData(const Dravo::Json::JsonNode& root)
    : userPresents_(CollectionReading::Read<UserPresent>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
