/*
 * Fills one order-mission row from a JSON element and then disposes the element.
 */
#include "game/data/users/UserOrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserOrderMission::UserOrderMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        orderMissionID_ = RecordReading::Int(row, "OrderMissionID");
        // Stored as sent: -1 makes IsRewardReceived true, while the default 0 counts as not
        // received.
        receiptFlg_ = RecordReading::Int(row, "ReceiptFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
