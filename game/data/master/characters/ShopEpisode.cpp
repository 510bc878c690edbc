#include "game/data/master/characters/ShopEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ShopEpisode::ShopEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        chapter_ = RecordReading::Int(node, "Chapter");
        episode_ = RecordReading::Int(node, "Episode");
        dia_ = RecordReading::Int(node, "Dia");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
