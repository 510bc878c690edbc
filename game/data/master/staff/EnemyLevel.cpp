/*
 * Reads one enemy level from three required integers: if Hp fails, Level is kept, Pow stays 0 and
 * the row reports an incomplete read.
 */
#include "game/data/master/staff/EnemyLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EnemyLevel::EnemyLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        level_ = RecordReading::Int(fields, "Level");
        hp_ = RecordReading::Int(fields, "Hp");
        pow_ = RecordReading::Int(fields, "Pow");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
