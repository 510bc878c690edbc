#include "game/data/users/UserItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserItem::UserItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        itemID_ = RecordReading::Int(node, "ItemID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
