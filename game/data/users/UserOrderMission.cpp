#include "game/data/users/UserOrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserOrderMission::UserOrderMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        orderMissionID_ = RecordReading::Int(node, "OrderMissionID");
        receiptFlg_ = RecordReading::Int(node, "ReceiptFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
