#include "game/data/master/characters/Episode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Episode::Episode(Dravo::Json::JsonNode& node) : Episode(node, nullptr) {}

Episode::Episode(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        chapter_ = RecordReading::Int(node, "Chapter");
        episodeNum_ = RecordReading::Int(node, "Episode");
        background_.Read(node, "Background", texts);
        stillName_.Read(node, "StillName", texts);
        spFlg_ = RecordReading::Int(node, "SpFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
