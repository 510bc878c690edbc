#include "game/data/users/UserCharacterAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserCharacterAvatar::UserCharacterAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        characterID_ = RecordReading::Int(node, "CharacterID");
        avatarID_ = RecordReading::Int(node, "AvatarID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
