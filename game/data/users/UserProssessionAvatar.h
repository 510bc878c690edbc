#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// A costume the player holds; a Value of 0 or less counts as already given away.
class UserProssessionAvatar {
public:
    explicit UserProssessionAvatar(Dravo::Json::JsonNode& node);

    std::int32_t UserID() const { return userID_; }
    std::int32_t AvatarID() const { return avatarID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t userID_ = 0;
    std::int32_t avatarID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
