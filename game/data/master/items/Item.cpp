/*
 * Loads one item row from JSON, with texts passed to MasterText and the store and numbers kept as
 * read, then disposes the node.
 */
#include "game/data/master/items/Item.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Item::Item(Dravo::Json::JsonNode& node) : Item(node, nullptr) {}

Item::Item(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        imageID_.Read(fields, "ImageID", texts);
        itemTypeID_ = RecordReading::Int(fields, "ItemTypeID");
        value_ = RecordReading::Int(fields, "Value");
        // The two prices are independent: IsDia() and IsMoney() each test their own for being
        // above 0, so an item with 10 dia and 500 money answers true to both.
        dia_ = RecordReading::Int(fields, "Dia");
        money_ = RecordReading::Int(fields, "Money");
        upPoint_ = RecordReading::Int(fields, "UpPoint");
        description_.Read(fields, "Description", texts);
        shopFlg_ = RecordReading::Int(fields, "ShopFlg");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
