/*
 * Fills one episode row from a JSON node: numbers go straight into the row, the two texts go
 * through MasterText and the given store, and the node is disposed last.
 */
#include "game/data/master/characters/Episode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// Passing no store leaves the row without a store it must not outlive.
Episode::Episode(Dravo::Json::JsonNode& node) : Episode(node, nullptr) {}

Episode::Episode(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        chapter_ = RecordReading::Int(fields, "Chapter");
        // The JSON key is "Episode", though the member and its getter say EpisodeNum.
        episodeNum_ = RecordReading::Int(fields, "Episode");
        background_.Read(fields, "Background", texts);
        stillName_.Read(fields, "StillName", texts);
        spFlg_ = RecordReading::Int(fields, "SpFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
