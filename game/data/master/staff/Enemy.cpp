#include "game/data/master/staff/Enemy.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Enemy::Enemy(Dravo::Json::JsonNode& node) : Enemy(node, nullptr) {}

Enemy::Enemy(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
        imageID_.Read(node, "ImageID", texts);
        defaultHp_ = RecordReading::OptionalInt(node, "DefaultHp");
        defaultPow_ = RecordReading::OptionalInt(node, "DefaultPow");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
