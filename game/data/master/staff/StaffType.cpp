/*
 * Reads a staff type's id and two texts in a single guarded step, then disposes the node. A failed
 * ID leaves both texts unread, as it comes first.
 */
#include "game/data/master/staff/StaffType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffType::StaffType(Dravo::Json::JsonNode& node) : StaffType(node, nullptr) {}

StaffType::StaffType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        typeColor_.Read(fields, "TypeColor", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
