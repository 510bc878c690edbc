#include "game/data/master/staff/TapGame.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TapGame::TapGame(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        level_ = RecordReading::Int(node, "Level");
        enemyNum_ = RecordReading::Int(node, "EnemyNum");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
