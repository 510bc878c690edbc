#include "game/data/master/items/Item.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Item::Item(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
        RecordReading::Text(node, "ImageID", imageID_);
        itemTypeID_ = RecordReading::Int(node, "ItemTypeID");
        value_ = RecordReading::Int(node, "Value");
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::Int(node, "Money");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        RecordReading::Text(node, "Description", description_);
        shopFlg_ = RecordReading::Int(node, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
