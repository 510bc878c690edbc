/*
 * Reads the id and two texts; the flag reports the read itself, not whether the texts hold
 * anything.
 */
#include "game/data/answers/TakeOver.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TakeOver::TakeOver(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        uid_ = RecordReading::Text(node, "Uid");
        oneTimeToken_ = RecordReading::Text(node, "OneTimeToken");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
