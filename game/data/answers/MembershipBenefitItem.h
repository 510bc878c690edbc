#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"

namespace Selvora::VxModule::Database {

// A membership-benefit reward row of the server's tables; no answer delivers it.
class MembershipBenefitItem : public RewardItemBase {
public:
    explicit MembershipBenefitItem(Dravo::Json::JsonNode& node);

    std::int32_t MembershipBenefitID() const { return membershipBenefitID_; }

private:
    std::int32_t membershipBenefitID_ = 0;
};

}  // namespace Selvora::VxModule::Database
