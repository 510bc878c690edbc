/*
 * Fills one mission counter from a JSON element and then disposes the element.
 */
#include "game/data/users/UserMissionCounter.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserMissionCounter::UserMissionCounter(Dravo::Json::JsonNode& node) {
    // If a read stops early, the fields after it keep their default 0.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        missionTypeID_ = RecordReading::Int(row, "MissionTypeID");
        value_ = RecordReading::Int(row, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
