#include "game/data/users/UserProssessionAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserProssessionAvatar::UserProssessionAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        userID_ = RecordReading::Int(node, "UserID");
        avatarID_ = RecordReading::Int(node, "AvatarID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
