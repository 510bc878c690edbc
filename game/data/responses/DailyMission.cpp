/*
 * Reads one daily mission straight from the node in a single guarded step, then disposes it; a
 * failure at Title skips AcquisitionPoint.
 */
#include "game/data/responses/DailyMission.h"

#include "game/data/common/RecordReading.h"

namespace Selvora::VxModule::Database {

DailyMission::DailyMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        acquisitionPoint_ = RecordReading::Int(node, "AcquisitionPoint");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
