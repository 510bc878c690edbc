#include "game/data/master/items/Item.h"

#include "game/data/master/MasterReading.h"
#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Item::Item(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        MasterReading::Text(node, "Name", name_);
        MasterReading::Text(node, "ImageID", imageID_);
        itemTypeID_ = RecordReading::Int(node, "ItemTypeID");
        value_ = RecordReading::Int(node, "Value");
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::Int(node, "Money");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        MasterReading::Text(node, "Description", description_);
        shopFlg_ = RecordReading::Int(node, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
