/*
 * Takes the list and the key flag from the same root separately, so a failed list still tells
 * whether it was sent.
 */
#include "game/data/users/UserStillVoiceData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserStillVoiceData::UserStillVoiceData(const Dravo::Json::JsonNode& root)
    : userStillVoices_(CollectionReading::Read<UserStillVoice>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
