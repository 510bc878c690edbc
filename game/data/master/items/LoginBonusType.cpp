/*
 * Reads a login bonus type's id and name from a JSON node, which it then disposes.
 */
#include "game/data/master/items/LoginBonusType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node) : LoginBonusType(node, nullptr) {}

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        // Given a store, the text may wait there until first read, so the store must still exist
        // when the name is asked for.
        name_.Read(fields, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
