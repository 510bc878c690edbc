/*
 * Reads one more id from the node the base constructor has read, and disposes the node last.
 */
#include "game/data/answers/MembershipBenefitItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MembershipBenefitItem::MembershipBenefitItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { membershipBenefitID_ = RecordReading::Int(node, "MembershipBenefitID"); });
    // Combined, since a plain assignment would hide a failure of the base.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
