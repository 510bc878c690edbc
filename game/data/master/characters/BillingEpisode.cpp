#include "game/data/master/characters/BillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        RecordReading::Text(node, "Title", title_);
        RecordReading::Text(node, "ScenarioLabel", scenarioLabel_);
        RecordReading::Text(node, "ImageID", imageID_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
