#include "game/data/users/UserBillingEpisode.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserBillingEpisode::UserBillingEpisode(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        billingEpisodeID_ = RecordReading::Int(node, "BillingEpisodeID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
