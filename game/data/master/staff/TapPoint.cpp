#include "game/data/master/staff/TapPoint.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TapPoint::TapPoint(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        charmLevel_ = RecordReading::Int(node, "CharmLevel");
        point_ = RecordReading::Int(node, "Point");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
