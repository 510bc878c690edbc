/*
 * Reads a mission type's id and name from a JSON node, which it then disposes.
 */
#include "game/data/master/items/MissionType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionType::MissionType(Dravo::Json::JsonNode& node) : MissionType(node, nullptr) {}

MissionType::MissionType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    // The id is read before the name, so a row that fails at its name still carries its id.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
