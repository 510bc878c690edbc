#include "game/data/master/characters/ScenarioLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ScenarioLevel::ScenarioLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        chapter_ = RecordReading::Int(node, "Chapter");
        episode_ = RecordReading::Int(node, "Episode");
        favorabilityRating_ = RecordReading::Int(node, "FavorabilityRating");
        degreeOfContribution_ = RecordReading::Int(node, "DegreeOfContribution");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
