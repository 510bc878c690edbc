#include "game/data/users/UserPresent.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/BlankableDate.h"

namespace Selvora::VxModule::Database::Users {

UserPresent::UserPresent(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        itemID_ = RecordReading::OptionalInt(node, "ItemID");
        staffID_ = RecordReading::OptionalInt(node, "StaffID");
        avatarID_ = RecordReading::OptionalInt(node, "AvatarID");
        stillVoiceID_ = RecordReading::OptionalInt(node, "StillVoiceID");
        value_ = RecordReading::Int(node, "Value");
        receiptDays_ = BlankableDate(node, "ReceiptDays");
    });
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
