#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// The player's state of one order mission.
class UserOrderMission {
public:
    explicit UserOrderMission(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t OrderMissionID() const { return orderMissionID_; }
    std::int32_t ReceiptFlg() const { return receiptFlg_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // The reward has been received once the server marks the mission with -1.
    bool IsRewardReceived() const { return receiptFlg_ == -1; }

private:
    std::int32_t id_ = 0;
    std::int32_t orderMissionID_ = 0;
    std::int32_t receiptFlg_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
