/*
 * Reads one dia change from its JSON node, taking the display text from a nested object and the
 * rest from the row itself.
 */
#include "game/data/users/UserDiaHistory.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserDiaHistory::UserDiaHistory(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        toll_ = RecordReading::Int(node, "toll");
        free_ = RecordReading::Int(node, "free");
        diaHistoryTypeID_ = RecordReading::Int(node, "dia_history_type_id");
        // The kind object is required: without it the lookup inside it fails.
        diaHistoryTypeComment_ = RecordReading::Text(node["dia_history_type"], "name_disp");
        // Reached only when the kind's text was read: a row without the kind object keeps its
        // amounts and type id, but has the default date, target and transaction.
        dateTime_ = RecordReading::OptionalDate(node, "created_at");
        targetID_ = RecordReading::OptionalInt(node, "target_id");
        transaction_ = RecordReading::Text(node, "transaction_id");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
