#include "game/data/master/staff/StaffType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffType::StaffType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
        RecordReading::Text(node, "TypeColor", typeColor_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
