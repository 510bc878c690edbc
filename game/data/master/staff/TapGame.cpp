/*
 * Reads the level and its EnemyNum as required integers, so a row lacking either is logged and
 * reports an incomplete read.
 */
#include "game/data/master/staff/TapGame.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TapGame::TapGame(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        level_ = RecordReading::Int(fields, "Level");
        enemyNum_ = RecordReading::Int(fields, "EnemyNum");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
