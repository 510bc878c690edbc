/*
 * Reads one material row, four integers, from a JSON node that it disposes afterwards.
 */
#include "game/data/master/characters/EpisodeAvatarMaterial.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EpisodeAvatarMaterial::EpisodeAvatarMaterial(Dravo::Json::JsonNode& node) {
    // The callback writes the members directly; Run hands back only the success flag, so the
    // values need no separate copying.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        episodeAvatarID_ = RecordReading::Int(fields, "EpisodeAvatarID");
        itemID_ = RecordReading::Int(fields, "ItemID");
        value_ = RecordReading::Int(fields, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
