/*
 * Loads one step of the story grid, five integers, from a JSON node and disposes the node once the
 * read has ended.
 */
#include "game/data/master/characters/ScenarioLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ScenarioLevel::ScenarioLevel(Dravo::Json::JsonNode& node) {
    // If the read stops early, the members not yet reached keep the 0 from the header, so check
    // readCompleted_ before using them.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        chapter_ = RecordReading::Int(fields, "Chapter");
        episode_ = RecordReading::Int(fields, "Episode");
        favorabilityRating_ = RecordReading::Int(fields, "FavorabilityRating");
        degreeOfContribution_ = RecordReading::Int(fields, "DegreeOfContribution");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
