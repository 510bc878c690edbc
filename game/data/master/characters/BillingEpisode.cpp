#include "game/data/master/characters/BillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node) : BillingEpisode(node, nullptr) {}

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        title_.Read(node, "Title", texts);
        scenarioLabel_.Read(node, "ScenarioLabel", texts);
        imageID_.Read(node, "ImageID", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
