#include "game/data/master/staff/Work.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Work::Work(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
        staffTypeID_ = RecordReading::Int(node, "StaffTypeID");
        minute_ = RecordReading::Int(node, "Minute");
        compensation_ = RecordReading::Int(node, "Compensation");
        maxRelease_ = RecordReading::Int(node, "MaxRelease");
        releaseMoney_ = RecordReading::Int(node, "ReleaseMoney");
        expansionDia_ = RecordReading::Int(node, "ExpansionDia");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
