/*
 * Reads one present by adding its arrival date to the reward row that the base has already read
 * from the node.
 */
#include "game/server/response/PresentResponse.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/BlankableDate.h"

namespace Selvora::VxModule::Network::Response {

using Database::RecordReading;

PresentResponse::PresentResponse(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { receiptDays_ = Database::Users::BlankableDate(node, "ReceiptDays"); });
    // Both readings must complete; a good date must not hide a failed base reading.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Network::Response
