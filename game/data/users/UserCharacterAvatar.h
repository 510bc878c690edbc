#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// A costume recorded for one character; the club present's answer carries it.
class UserCharacterAvatar {
public:
    explicit UserCharacterAvatar(Dravo::Json::JsonNode& node);

    std::int32_t CharacterID() const { return characterID_; }
    std::int32_t AvatarID() const { return avatarID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t characterID_ = 0;
    std::int32_t avatarID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
