/*
 * Reads one level of one rarity from six required integers in a single guarded step, then disposes
 * the node.
 */
#include "game/data/master/staff/StaffLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StaffLevel::StaffLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        rare_ = RecordReading::Int(fields, "Rare");
        level_ = RecordReading::Int(fields, "Level");
        // Narrowed to 32 bits: a value above 2147483647 fails here and leaves both rates below at
        // 0.
        nextExp_ = RecordReading::Int(fields, "NextExp");
        specialty_ = RecordReading::Int(fields, "Specialty");
        disadvantage_ = RecordReading::Int(fields, "Disadvantage");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
