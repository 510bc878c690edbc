/*
 * Reads one puzzle enemy in a single guarded step and disposes its node afterwards, whether or not
 * the step got to its end.
 */
#include "game/data/master/staff/Enemy.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Enemy::Enemy(Dravo::Json::JsonNode& node) : Enemy(node, nullptr) {}

Enemy::Enemy(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
        imageID_.Read(fields, "ImageID", texts);
        // A missing or null DefaultHp or DefaultPow gives 0 and the row still counts as complete;
        // a fraction or a text fails it.
        defaultHp_ = RecordReading::OptionalInt(fields, "DefaultHp");
        defaultPow_ = RecordReading::OptionalInt(fields, "DefaultPow");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
