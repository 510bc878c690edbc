#include "game/data/master/staff/StaffType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffType::StaffType(Dravo::Json::JsonNode& node) : StaffType(node, nullptr) {}

StaffType::StaffType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
        typeColor_.Read(node, "TypeColor", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
