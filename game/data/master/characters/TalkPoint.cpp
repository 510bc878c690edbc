#include "game/data/master/characters/TalkPoint.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TalkPoint::TalkPoint(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterPoint_ = RecordReading::Int(node, "CharacterPoint");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
