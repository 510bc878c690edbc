#include "game/data/master/staff/StaffLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffLevel::StaffLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        rare_ = RecordReading::Int(node, "Rare");
        level_ = RecordReading::Int(node, "Level");
        nextExp_ = RecordReading::Int(node, "NextExp");
        specialty_ = RecordReading::Int(node, "Specialty");
        disadvantage_ = RecordReading::Int(node, "Disadvantage");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
