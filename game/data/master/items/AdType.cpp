/*
 * Reads one advertisement row from a JSON node and disposes the node when the read has ended.
 */
#include "game/data/master/items/AdType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

AdType::AdType(Dravo::Json::JsonNode& node) : AdType(node, nullptr) {}

AdType::AdType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        // Type and value are stored as they come; nothing here checks that the two fit together or
        // lie in a range.
        frequencyType_ = RecordReading::Int(fields, "FrequencyType");
        frequencyValue_ = RecordReading::Int(fields, "FrequencyValue");
        name_.Read(fields, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
