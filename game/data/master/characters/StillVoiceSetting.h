#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One still and/or voice line the player can collect; CategoryID takes the values of
// AppSettings::StillVoiceCategory.
class StillVoiceSetting {
public:
    explicit StillVoiceSetting(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t CategoryID() const { return categoryID_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t ScenarioLevelID() const { return scenarioLevelID_; }
    const std::optional<std::string>& StillFileName() const { return stillFileName_; }
    const std::optional<std::string>& VoiceFileName() const { return voiceFileName_; }
    const std::optional<std::string>& VoiceContents() const { return voiceContents_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t categoryID_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t scenarioLevelID_ = 0;
    std::optional<std::string> stillFileName_;
    std::optional<std::string> voiceFileName_;
    std::optional<std::string> voiceContents_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
