/*
 * Copies one coin row out of its JSON node in a guarded step.
 */
#include "game/data/users/UserExCoin.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserExCoin::UserExCoin(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        gachaTypeID_ = RecordReading::Int(row, "GachaTypeID");
        value_ = RecordReading::Int(row, "Value");
    });
    // Done after the guarded step, so a failed row gives up its node too.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
