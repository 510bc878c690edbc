#include "game/data/users/UserOrderMissionData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserOrderMissionData::UserOrderMissionData(const Dravo::Json::JsonNode& root)
    : userOrderMissions_(CollectionReading::Read<UserOrderMission>(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
