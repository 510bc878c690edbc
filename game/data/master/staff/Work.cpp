#include "game/data/master/staff/Work.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Work::Work(Dravo::Json::JsonNode& node) : Work(node, nullptr) {}

Work::Work(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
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
