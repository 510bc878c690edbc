/*
 * Reads the fields that derived reward rows share and leaves the node undisposed, because the
 * derived constructor still reads its own key from it.
 */
#include "game/data/master/items/RewardItemBase.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

RewardItemBase::RewardItemBase(const Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        // A missing or null ID, ItemID or StaffID becomes 0; a missing Value fails the step.
        id_ = RecordReading::OptionalInt(fields, "ID");
        itemID_ = RecordReading::OptionalInt(fields, "ItemID");
        staffID_ = RecordReading::OptionalInt(fields, "StaffID");
        value_ = RecordReading::Int(fields, "Value");
    });
}

}  // namespace Selvora::VxModule::Database
