/*
 * Copies one owned-episode row out of its JSON node in a guarded step.
 */
#include "game/data/users/UserBillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserBillingEpisode::UserBillingEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        billingEpisodeID_ = RecordReading::Int(row, "BillingEpisodeID");
        value_ = RecordReading::Int(row, "Value");
    });
    // Stands outside the guarded step, so the node is disposed of after a failed reading as well.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
