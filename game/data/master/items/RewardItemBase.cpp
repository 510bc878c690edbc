#include "game/data/master/items/RewardItemBase.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

RewardItemBase::RewardItemBase(const Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::OptionalInt(node, "ID");
        itemID_ = RecordReading::OptionalInt(node, "ItemID");
        staffID_ = RecordReading::OptionalInt(node, "StaffID");
        value_ = RecordReading::Int(node, "Value");
    });
}

}  // namespace Selvora::VxModule::Database
