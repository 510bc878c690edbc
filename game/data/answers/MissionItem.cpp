/*
 * Extends the base's reward read with the mission id.
 */
#include "game/data/answers/MissionItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionItem::MissionItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead = RecordReading::Run([&] { missionID_ = RecordReading::Int(node, "MissionID"); });
    // readCompleted_ already holds the base's result here, and both must be true.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
