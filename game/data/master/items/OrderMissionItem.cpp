/*
 * Adds the mission id to the common reward fields in a second guarded step, then disposes the node
 * that both steps read.
 */
#include "game/data/master/items/OrderMissionItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderMissionItem::OrderMissionItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { orderMissionID_ = RecordReading::Int(node, "OrderMissionID"); });
    // A failure in either step marks the whole row as partly read.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
