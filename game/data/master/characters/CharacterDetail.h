#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// The detail text of a character on the character selection.
class CharacterDetail {
public:
    explicit CharacterDetail(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    CharacterDetail(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t StillVoiceID() const { return stillVoiceID_; }
    const std::optional<std::string>& Detail() const { return detail_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t characterID_ = 0;
    std::int32_t stillVoiceID_ = 0;
    MasterText detail_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
