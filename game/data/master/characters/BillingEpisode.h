#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// A paid extra episode of a character.
class BillingEpisode {
public:
    explicit BillingEpisode(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    const std::optional<std::string>& Title() const { return title_; }
    const std::optional<std::string>& ScenarioLabel() const { return scenarioLabel_; }
    const std::optional<std::string>& ImageID() const { return imageID_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::optional<std::string> title_;
    std::optional<std::string> scenarioLabel_;
    std::optional<std::string> imageID_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
