#include "game/data/master/staff/StaffType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffType::StaffType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_ = RecordReading::Text(node, "Name");
        typeColor_ = RecordReading::Text(node, "TypeColor");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
