/*
 * Adds the limit break number to the common reward fields in a second guarded step, then disposes
 * the node.
 */
#include "game/data/master/staff/StaffLimitItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffLimitItem::StaffLimitItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { limitBreakNum_ = RecordReading::Int(node, "LimitBreakNum"); });
    // The row is complete only if both steps were.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
