#pragma once

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Network::Response {

// One present of the login answer's "UserPresents": the reward row and when it arrived.
class PresentResponse : public Database::RewardItemBase {
public:
    explicit PresentResponse(Dravo::Json::JsonNode& node);

    // The minimum date when the server sent none, or blanks.
    lang::DateTime ReceiptDays() const { return receiptDays_; }

private:
    lang::DateTime receiptDays_;
};

}  // namespace Selvora::VxModule::Network::Response
