/*
 * Adds the owning bonus id to the reward fields read by the base class, then disposes the node.
 */
#include "game/data/master/items/LoginBonusItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonusItem::LoginBonusItem(Dravo::Json::JsonNode& node) : RewardItemBase(node) {
    const bool ownRead =
        RecordReading::Run([&] { loginBonusID_ = RecordReading::Int(node, "LoginBonusID"); });
    // Keeps a failure of the base part: false from the base and true here stay false. The id was
    // already read above, whatever the base result.
    readCompleted_ = readCompleted_ && ownRead;
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
