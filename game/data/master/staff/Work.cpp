/*
 * Reads one timed work in a single guarded step and then disposes the node. Each number is
 * required, so a row without ExpansionDia keeps its other values but reports an incomplete read.
 */
#include "game/data/master/staff/Work.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// Delegates with a null store, so both constructors share one reading order.
Work::Work(Dravo::Json::JsonNode& node) : Work(node, nullptr) {}

Work::Work(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        staffTypeID_ = RecordReading::Int(fields, "StaffTypeID");
        minute_ = RecordReading::Int(fields, "Minute");
        compensation_ = RecordReading::Int(fields, "Compensation");
        maxRelease_ = RecordReading::Int(fields, "MaxRelease");
        releaseMoney_ = RecordReading::Int(fields, "ReleaseMoney");
        expansionDia_ = RecordReading::Int(fields, "ExpansionDia");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
