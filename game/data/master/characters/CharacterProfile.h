#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"

namespace Selvora::VxModule::Database {

// One entry of a character's profile page, shown once its talk is released.
class CharacterProfile {
public:
    explicit CharacterProfile(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    CharacterProfile(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t TalkID() const { return talkID_; }
    const std::optional<std::string>& Title() const { return title_.Get(); }
    const std::optional<std::string>& Contents() const { return contents_.Get(); }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t characterID_ = 0;
    std::int32_t talkID_ = 0;
    MasterText title_;
    MasterText contents_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
