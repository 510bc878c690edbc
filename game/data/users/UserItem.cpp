/*
 * Fills one item row from its JSON element, keeps the outcome of the reading as a flag, and then
 * disposes the element.
 */
#include "game/data/users/UserItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserItem::UserItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        itemID_ = RecordReading::Int(row, "ItemID");
        value_ = RecordReading::Int(row, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
