#include "game/data/master/items/OrderItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderItem::OrderItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_ = RecordReading::Text(node, "Name");
        iconName_ = RecordReading::Text(node, "IconName");
        value_ = RecordReading::Int(node, "Value");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        releases_ = RecordReading::IntList(RecordReading::RequiredText(node, "Releases"));
        imageName_ = RecordReading::Text(node, "ImageName");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
