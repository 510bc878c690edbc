#include "game/data/master/characters/GameScene.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

GameScene::GameScene(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Scene", scene_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
