#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Missions {

// The reward of a cleared order mission: the identity, then "order_mission_id".
class OrderMissionReceiptRequest : public ApiRequestBase {
public:
    OrderMissionReceiptRequest(const ApiRequestBase& requestBase, std::int32_t orderMissionId)
        : ApiRequestBase(requestBase), OrderMissionId(orderMissionId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("order_mission_id", std::to_string(OrderMissionId));
        return fields;
    }
    std::string SendPath() const override { return "api/missions/order_mission_comp"; }

    // The mission screen reads it back to mark its row.
    std::int32_t OrderMissionId;
};

}  // namespace Selvora::VxModule::Network::Apis::Missions
