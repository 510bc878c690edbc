/*
 * Reads one reward in a single guarded pass: its own id, the present's id, four optional ids and a
 * value.
 */
#include "game/data/answers/DistributionItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

DistributionItem::DistributionItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        presentID_ = RecordReading::Int(node, "PresentID");
        // The optional read is for ids a reward may lack; ID, PresentID and Value are required.
        itemID_ = RecordReading::OptionalInt(node, "ItemID");
        staffID_ = RecordReading::OptionalInt(node, "StaffID");
        avatarID_ = RecordReading::OptionalInt(node, "AvatarID");
        stillVoiceID_ = RecordReading::OptionalInt(node, "StillVoiceID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
