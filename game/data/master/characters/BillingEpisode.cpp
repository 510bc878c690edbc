#include "game/data/master/characters/BillingEpisode.h"

#include "game/data/master/MasterReading.h"
#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        MasterReading::Text(node, "Title", title_);
        MasterReading::Text(node, "ScenarioLabel", scenarioLabel_);
        MasterReading::Text(node, "ImageID", imageID_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
