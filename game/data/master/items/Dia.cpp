/*
 * Loads one dia pack from JSON and adds up its paid and free parts on request. The sum is not
 * stored, so Total() works from the two amounts at each call.
 */
#include "game/data/master/items/Dia.h"

#include <algorithm>
#include <limits>

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Dia::Dia(Dravo::Json::JsonNode& node) : Dia(node, nullptr) {}

Dia::Dia(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        toll_ = RecordReading::Int(fields, "Toll");
        free_ = RecordReading::Int(fields, "Free");
        price_ = RecordReading::Int(fields, "Price");
        identifier_.Read(fields, "Identifier", texts);
        special_ = RecordReading::Int(fields, "Special");
        description_.Read(fields, "Description", texts);
        label_.Read(fields, "Label", texts);
    });
    node.Dispose();
}

std::int32_t Dia::Total() const {
    // Widening toll_ first makes the addition 64-bit; two 32-bit values cannot overflow it.
    const std::int64_t sum = std::int64_t{toll_} + free_;
    // Clamping must precede the cast: 2147483647 paid plus 1 free gives 2147483648, which is held
    // to 2147483647 instead of turning negative.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Selvora::VxModule::Database
