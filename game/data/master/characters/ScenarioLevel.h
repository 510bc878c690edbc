#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One step of the story grid shared by all characters; ids run in story order.
class ScenarioLevel {
public:
    explicit ScenarioLevel(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t Chapter() const { return chapter_; }
    std::int32_t Episode() const { return episode_; }
    std::int32_t FavorabilityRating() const { return favorabilityRating_; }
    std::int32_t DegreeOfContribution() const { return degreeOfContribution_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t chapter_ = 0;
    std::int32_t episode_ = 0;
    std::int32_t favorabilityRating_ = 0;
    std::int32_t degreeOfContribution_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
