#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// One day's reward of a login bonus; the login answer names it by its ID.
class LoginBonusItem : public RewardItemBase {
public:
    explicit LoginBonusItem(Dravo::Json::JsonNode& node);

    std::int32_t LoginBonusID() const { return loginBonusID_; }

private:
    std::int32_t loginBonusID_ = 0;
};

}  // namespace Selvora::VxModule::Database
