/*
 * Reads one charm level's points from three required integers in a single guarded step, then
 * disposes the node, also after a failure.
 */
#include "game/data/master/staff/TapPoint.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TapPoint::TapPoint(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        charmLevel_ = RecordReading::Int(fields, "CharmLevel");
        point_ = RecordReading::Int(fields, "Point");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
