#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One entry of a character's profile page, shown once its talk is released.
class CharacterProfile {
public:
    explicit CharacterProfile(Dravo::Json::JsonNode& node);

    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t TalkID() const { return talkID_; }
    const std::optional<std::string>& Title() const { return title_; }
    const std::optional<std::string>& Contents() const { return contents_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t characterID_ = 0;
    std::int32_t talkID_ = 0;
    std::optional<std::string> title_;
    std::optional<std::string> contents_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
