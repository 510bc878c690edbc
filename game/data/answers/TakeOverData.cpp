/*
 * Reads the identity and then also checks its parts, so a successful read alone is not enough.
 */
#include "game/data/answers/TakeOverData.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TakeOverData::TakeOverData(const Dravo::Json::JsonNode& node) {
    const bool read = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        uid_ = RecordReading::Text(node, "Uid");
        oneTimeToken_ = RecordReading::Text(node, "OnetimeToken");
    });
    // Each optional is tested before it is dereferenced.
    readCompleted_ = read && id_ > 0 && uid_ && !uid_->empty() && oneTimeToken_ && !oneTimeToken_->empty();
}

}  // namespace Selvora::VxModule::Database
