/*
 * Fills one line of an exchange shop from its JSON node; its numbers are all read with the plain
 * reader, none as optional.
 */
#include "game/data/gacha/ExchangeItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ExchangeItem::ExchangeItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        exchangeID_ = RecordReading::Int(node, "ExchangeID");
        targetType_ = RecordReading::Int(node, "TargetType");
        targetID_ = RecordReading::Int(node, "TargetID");
        value_ = RecordReading::Int(node, "Value");
        exCoin_ = RecordReading::Int(node, "ExCoin");
        acquisitionLimit_ = RecordReading::Int(node, "AcquisitionLimit");
    });
    // Done whatever the outcome of the reading, so the node is spent once the constructor returns.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
