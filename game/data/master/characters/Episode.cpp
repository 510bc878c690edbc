#include "game/data/master/characters/Episode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Episode::Episode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        chapter_ = RecordReading::Int(node, "Chapter");
        episodeNum_ = RecordReading::Int(node, "Episode");
        RecordReading::Text(node, "Background", background_);
        RecordReading::Text(node, "StillName", stillName_);
        spFlg_ = RecordReading::Int(node, "SpFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
