/*
 * Reads a notice's id and two texts; the id comes first, so a failure there leaves both texts
 * unset.
 */
#include "game/data/answers/Distribution.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Distribution::Distribution(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        contents_ = RecordReading::Text(node, "Contents");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
