/*
 * Holds one row of the player's money, levels and experience, filled by the constructor and
 * exposed through getters without setters.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// The player's levels; WorkLevel and WorkExp are the level and progress of the header.
class UserLevel {
public:
    // Takes a non-const node because the constructor disposes it after reading the fields.
    explicit UserLevel(Dravo::Json::JsonNode& node);

    std::int32_t TotalMoney() const { return totalMoney_; }
    std::int32_t PositionLevel() const { return positionLevel_; }
    std::int32_t MemberLevel() const { return memberLevel_; }
    std::int32_t CharmLevel() const { return charmLevel_; }
    std::int32_t CharmExp() const { return charmExp_; }
    std::int32_t WorkLevel() const { return workLevel_; }
    std::int32_t WorkExp() const { return workExp_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t totalMoney_ = 0;
    std::int32_t positionLevel_ = 0;
    std::int32_t memberLevel_ = 0;
    std::int32_t charmLevel_ = 0;
    std::int32_t charmExp_ = 0;
    std::int32_t workLevel_ = 0;
    std::int32_t workExp_ = 0;
    // Tells a real 0 sent by the server from the default 0 of a field that was never read.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
