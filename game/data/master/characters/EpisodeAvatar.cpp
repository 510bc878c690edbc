#include "game/data/master/characters/EpisodeAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EpisodeAvatar::EpisodeAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        avatarID_ = RecordReading::Int(node, "AvatarID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        episodeBaseID_ = RecordReading::Int(node, "EpisodeBaseID");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
