/*
 * Fills one exchange shop from its JSON node, recording whether the reading succeeded, and then
 * disposes the node.
 */
#include "game/data/gacha/Exchange.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Exchange::Exchange(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        gachaTypeID_ = RecordReading::Int(node, "GachaTypeID");
        imageID_ = RecordReading::Text(node, "ImageID");
        selectablePeriod_ = RecordReading::Int(node, "SelectablePeriod");
        // Both dates go through the optional reader, so a shop may come without them.
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
