#include "game/data/master/staff/EnemyLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EnemyLevel::EnemyLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        level_ = RecordReading::Int(node, "Level");
        hp_ = RecordReading::Int(node, "Hp");
        pow_ = RecordReading::Int(node, "Pow");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
