#include "game/data/users/UserPresent.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/BlankableDate.h"

namespace Selvora::VxModule::Database::Users {

UserPresent::UserPresent(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead = RecordReading::Run([&] {
        if (readCompleted_) {
            // The reward row read ItemID, StaffID and Value with the same reads, so they cannot fail
            // here and hold the same values. Its ID was optional: a non-zero one was there and in
            // range, a zero one may have been missing and is read again as required.
            id_ = RewardItemBase::ID() != 0 ? RewardItemBase::ID() : RecordReading::Int(node, "ID");
            itemID_ = RewardItemBase::ItemID();
            staffID_ = RewardItemBase::StaffID();
            avatarID_ = RecordReading::OptionalInt(node, "AvatarID");
            stillVoiceID_ = RecordReading::OptionalInt(node, "StillVoiceID");
            value_ = RewardItemBase::Value();
        } else {
            // The reward row stopped early: every field read again, so the failure logs its own line.
            id_ = RecordReading::Int(node, "ID");
            itemID_ = RecordReading::OptionalInt(node, "ItemID");
            staffID_ = RecordReading::OptionalInt(node, "StaffID");
            avatarID_ = RecordReading::OptionalInt(node, "AvatarID");
            stillVoiceID_ = RecordReading::OptionalInt(node, "StillVoiceID");
            value_ = RecordReading::Int(node, "Value");
        }
        receiptDays_ = BlankableDate(node, "ReceiptDays");
    });
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
