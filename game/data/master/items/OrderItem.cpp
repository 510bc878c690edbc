#include "game/data/master/items/OrderItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderItem::OrderItem(Dravo::Json::JsonNode& node) : OrderItem(node, nullptr) {}

OrderItem::OrderItem(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
        iconName_.Read(node, "IconName", texts);
        value_ = RecordReading::Int(node, "Value");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        releases_ = RecordReading::IntList(RecordReading::RequiredText(node, "Releases"));
        imageName_.Read(node, "ImageName", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
