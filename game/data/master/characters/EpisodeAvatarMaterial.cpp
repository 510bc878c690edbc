#include "game/data/master/characters/EpisodeAvatarMaterial.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EpisodeAvatarMaterial::EpisodeAvatarMaterial(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        episodeAvatarID_ = RecordReading::Int(node, "EpisodeAvatarID");
        itemID_ = RecordReading::Int(node, "ItemID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
