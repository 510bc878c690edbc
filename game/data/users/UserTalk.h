#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// The club talks released with one character, as a comma list of talk ids.
class UserTalk {
public:
    explicit UserTalk(Dravo::Json::JsonNode& node);

    std::int32_t CharacterID() const { return characterID_; }
    const std::optional<std::string>& TalkIds() const { return talkIds_; }
    bool IsReadCompleted() const { return readCompleted_; }

    bool CheckReleaseTalk(std::int32_t talkID) const;

private:
    std::int32_t characterID_ = 0;
    std::optional<std::string> talkIds_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
