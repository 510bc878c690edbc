/*
 * Reads one row from its JSON node: two integers, then three texts that go into the given store,
 * or become owned strings at once when the store is null.
 */
#include "game/data/master/characters/BillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// A null store makes the row self-contained.
BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node) : BillingEpisode(node, nullptr) {}

BillingEpisode::BillingEpisode(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        title_.Read(fields, "Title", texts);
        scenarioLabel_.Read(fields, "ScenarioLabel", texts);
        imageID_.Read(fields, "ImageID", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
