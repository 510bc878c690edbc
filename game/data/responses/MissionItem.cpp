/*
 * Adds the mission id to the common reward fields in its own guarded step, then disposes the node.
 */
#include "game/data/responses/MissionItem.h"

#include "game/data/common/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionItem::MissionItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead = RecordReading::Run([&] { missionID_ = RecordReading::Int(node, "MissionID"); });
    // Keeps a failure of the common part visible even when MissionID was read.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
