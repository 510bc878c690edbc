#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One still and/or voice line the player can collect; CategoryID takes the values of
// AppSettings::StillVoiceCategory.
class StillVoiceSetting {
public:
    explicit StillVoiceSetting(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    StillVoiceSetting(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t CategoryID() const { return categoryID_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t ScenarioLevelID() const { return scenarioLevelID_; }
    const std::optional<std::string>& StillFileName() const { return stillFileName_.Get(); }
    const std::optional<std::string>& VoiceFileName() const { return voiceFileName_.Get(); }
    const std::optional<std::string>& VoiceContents() const { return voiceContents_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t categoryID_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t scenarioLevelID_ = 0;
    MasterText stillFileName_;
    MasterText voiceFileName_;
    MasterText voiceContents_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
