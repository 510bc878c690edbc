#include "game/data/master/items/Item.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Item::Item(Dravo::Json::JsonNode& node) : Item(node, nullptr) {}

Item::Item(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
        imageID_.Read(node, "ImageID", texts);
        itemTypeID_ = RecordReading::Int(node, "ItemTypeID");
        value_ = RecordReading::Int(node, "Value");
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::Int(node, "Money");
        upPoint_ = RecordReading::Int(node, "UpPoint");
        description_.Read(node, "Description", texts);
        shopFlg_ = RecordReading::Int(node, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
