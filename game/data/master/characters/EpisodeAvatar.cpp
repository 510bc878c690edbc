/*
 * Copies four integers from a JSON node into the row, keeps the outcome in readCompleted_, then
 * disposes the node.
 */
#include "game/data/master/characters/EpisodeAvatar.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

EpisodeAvatar::EpisodeAvatar(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        avatarID_ = RecordReading::Int(fields, "AvatarID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        episodeBaseID_ = RecordReading::Int(fields, "EpisodeBaseID");
    });
    // Has to follow Run, because the callback reads its fields out of node.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
