/*
 * Fills one costume row from a JSON element and then disposes the element.
 */
#include "game/data/users/UserProssessionAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserProssessionAvatar::UserProssessionAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        userID_ = RecordReading::Int(row, "UserID");
        avatarID_ = RecordReading::Int(row, "AvatarID");
        // Kept unfiltered, so a row with 0 or less still exists and callers must check the amount.
        value_ = RecordReading::Int(row, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
