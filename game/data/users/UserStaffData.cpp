/*
 * Builds the list of hired staff from an answer's root and keeps a separate flag for the key's
 * presence.
 */
#include "game/data/users/UserStaffData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserStaffData::UserStaffData(const Dravo::Json::JsonNode& root)
    : userStaffs_(CollectionReading::Read<UserStaff>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
