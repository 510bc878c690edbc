/*
 * Loads one episode offer, its place in the story and its dia price, from a JSON node, which it
 * then disposes.
 */
#include "game/data/master/characters/ShopEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ShopEpisode::ShopEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        chapter_ = RecordReading::Int(fields, "Chapter");
        episode_ = RecordReading::Int(fields, "Episode");
        dia_ = RecordReading::Int(fields, "Dia");
    });
    // Runs after a failed read too, once Run has returned false.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
