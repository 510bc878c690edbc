#include "game/data/master/staff/Enemy.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Enemy::Enemy(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
        RecordReading::Text(node, "ImageID", imageID_);
        defaultHp_ = RecordReading::OptionalInt(node, "DefaultHp");
        defaultPow_ = RecordReading::OptionalInt(node, "DefaultPow");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
