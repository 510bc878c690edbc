#include "game/data/master/items/AdType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

AdType::AdType(Dravo::Json::JsonNode& node) : AdType(node, nullptr) {}

AdType::AdType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        frequencyType_ = RecordReading::Int(node, "FrequencyType");
        frequencyValue_ = RecordReading::Int(node, "FrequencyValue");
        name_.Read(node, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
