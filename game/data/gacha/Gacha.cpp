/*
 * Fills one gacha from its JSON node, keeps the outcome of the reading as a flag and disposes the
 * node last.
 */
#include "game/data/gacha/Gacha.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Gacha::Gacha(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_ = RecordReading::Text(node, "Name");
        title_ = RecordReading::Text(node, "Title");
        imageID_ = RecordReading::Text(node, "ImageID");
        contentsUrl_ = RecordReading::Text(node, "ContentsUrl");
        selectablePeriod_ = RecordReading::Int(node, "SelectablePeriod");
        // The start and end dates may be left out; the ID and the selectable period use the plain
        // reader.
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
