#include "game/data/master/items/OrderItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderItem::OrderItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
        RecordReading::Text(node, "IconName", iconName_);
        value_ = RecordReading::Int(node, "Value");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        releases_ = RecordReading::IntList(RecordReading::RequiredText(node, "Releases"));
        RecordReading::Text(node, "ImageName", imageName_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
