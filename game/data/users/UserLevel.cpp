/*
 * Fills one row of money, level and experience figures from a JSON element, which is disposed at
 * the end.
 */
#include "game/data/users/UserLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserLevel::UserLevel(Dravo::Json::JsonNode& node) {
    // Fields are assigned in this order, so a reading that stops partway leaves the later ones at
    // 0.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        totalMoney_ = RecordReading::Int(row, "TotalMoney");
        positionLevel_ = RecordReading::Int(row, "PositionLevel");
        memberLevel_ = RecordReading::Int(row, "MemberLevel");
        charmLevel_ = RecordReading::Int(row, "CharmLevel");
        charmExp_ = RecordReading::Int(row, "CharmExp");
        workLevel_ = RecordReading::Int(row, "WorkLevel");
        workExp_ = RecordReading::Int(row, "WorkExp");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
