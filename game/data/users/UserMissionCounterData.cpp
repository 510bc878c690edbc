/*
 * Builds the list of mission counters from an answer's root, and keeps apart whether the key was
 * present in that answer.
 */
#include "game/data/users/UserMissionCounterData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserMissionCounterData::UserMissionCounterData(const Dravo::Json::JsonNode& root)
    : userMissionCounters_(CollectionReading::Read<UserMissionCounter>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
