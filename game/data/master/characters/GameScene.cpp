#include "game/data/master/characters/GameScene.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

GameScene::GameScene(Dravo::Json::JsonNode& node) : GameScene(node, nullptr) {}

GameScene::GameScene(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        scene_.Read(node, "Scene", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
