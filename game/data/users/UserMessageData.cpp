/*
 * Builds the message list from an answer's root; the key it looks up is "UserFixedMessages",
 * unlike the class name.
 */
#include "game/data/users/UserMessageData.h"

#include "game/data/users/CollectionReading.h"

namespace Selvora::VxModule::Database::Users {

UserMessageData::UserMessageData(const Dravo::Json::JsonNode& root)
    : userMessages_(CollectionReading::Read<UserMessage>(root, RootKey)),
      keyPresent_(CollectionReading::HasKey(root, RootKey)) {}

}  // namespace Selvora::VxModule::Database::Users
