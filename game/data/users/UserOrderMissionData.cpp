/*
 * Builds the list of order-mission states from an answer's root, and notes whether that answer
 * carried the key at all.
 */
#include "game/data/users/UserOrderMissionData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserOrderMissionData::UserOrderMissionData(const Dravo::Json::JsonNode& root)
    : userOrderMissions_(CollectionReading::Read<UserOrderMission>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
