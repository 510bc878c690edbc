/*
 * Fills the record from its JSON node in one guarded read whose result becomes the completion
 * flag.
 */
#include "game/data/answers/DailyMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

DailyMission::DailyMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        acquisitionPoint_ = RecordReading::Int(node, "AcquisitionPoint");
    });
    // Outside Run, so a failed read reaches it too.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
