/*
 * Reads one mission row in a single guarded pass and disposes the node afterwards.
 */
#include "game/data/answers/Mission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Mission::Mission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        description_ = RecordReading::Text(node, "Description");
        missionTypeID_ = RecordReading::Int(node, "MissionTypeID");
        acquisitionNum_ = RecordReading::Int(node, "AcquisitionNum");
        // Optional, unlike the keys above, so a mission without a scene still counts as a complete
        // read.
        gameSceneID_ = RecordReading::OptionalInt(node, "GameSceneID");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
