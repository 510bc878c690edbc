#include "game/data/master/characters/BillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        title_ = RecordReading::Text(node, "Title");
        scenarioLabel_ = RecordReading::Text(node, "ScenarioLabel");
        imageID_ = RecordReading::Text(node, "ImageID");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
