/*
 * Copies one costume row out of its JSON node in a guarded step.
 */
#include "game/data/users/UserCharacterAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserCharacterAvatar::UserCharacterAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        characterID_ = RecordReading::Int(row, "CharacterID");
        avatarID_ = RecordReading::Int(row, "AvatarID");
        value_ = RecordReading::Int(row, "Value");
    });
    // Reached after a failed key too; the row then keeps 0 from that key on.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
