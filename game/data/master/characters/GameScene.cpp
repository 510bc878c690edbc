/*
 * Reads a scene id and its name from a JSON node, with the name handed to MasterText and the
 * store, then disposes the node.
 */
#include "game/data/master/characters/GameScene.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// No store here, so no store lifetime limits the row.
GameScene::GameScene(Dravo::Json::JsonNode& node) : GameScene(node, nullptr) {}

GameScene::GameScene(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        scene_.Read(fields, "Scene", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
