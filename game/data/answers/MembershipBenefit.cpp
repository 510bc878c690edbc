/*
 * Reads one benefit row, the numbers before the text, and then disposes the node.
 */
#include "game/data/answers/MembershipBenefit.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MembershipBenefit::MembershipBenefit(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        level_ = RecordReading::Int(node, "Level");
        acquisitionDia_ = RecordReading::Int(node, "AcquisitionDia");
        charmPoint_ = RecordReading::Int(node, "CharmPoint");
        // Last in order: if it fails, the four numbers are already set although the flag is false.
        description_ = RecordReading::Text(node, "Description");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
