/*
 * Adds the points to what the base constructor has already read from the same node.
 */
#include "game/data/answers/DailyMissionItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

DailyMissionItem::DailyMissionItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { acquisitionPoint_ = RecordReading::Int(node, "AcquisitionPoint"); });
    // One failed half leaves the whole item incomplete.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
