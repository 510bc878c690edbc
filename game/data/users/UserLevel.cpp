#include "game/data/users/UserLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserLevel::UserLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        totalMoney_ = RecordReading::Int(node, "TotalMoney");
        positionLevel_ = RecordReading::Int(node, "PositionLevel");
        memberLevel_ = RecordReading::Int(node, "MemberLevel");
        charmLevel_ = RecordReading::Int(node, "CharmLevel");
        charmExp_ = RecordReading::Int(node, "CharmExp");
        workLevel_ = RecordReading::Int(node, "WorkLevel");
        workExp_ = RecordReading::Int(node, "WorkExp");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
