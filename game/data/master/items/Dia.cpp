#include "game/data/master/items/Dia.h"

#include <algorithm>
#include <limits>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Dia::Dia(Dravo::Json::JsonNode& node) : Dia(node, nullptr) {}

Dia::Dia(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        toll_ = RecordReading::Int(node, "Toll");
        free_ = RecordReading::Int(node, "Free");
        price_ = RecordReading::Int(node, "Price");
        identifier_.Read(node, "Identifier", texts);
        special_ = RecordReading::Int(node, "Special");
        description_.Read(node, "Description", texts);
        label_.Read(node, "Label", texts);
    });
    node.Dispose();
}

std::int32_t Dia::Total() const {
    const std::int64_t sum = std::int64_t{toll_} + free_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Selvora::VxModule::Database
