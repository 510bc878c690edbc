/*
 * Reads the month's spending with Int rather than OptionalInt, so a missing value can't pass as 0.
 */
#include "game/server/response/UserBillingDataResponse.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Network::Response {

UserBillingDataResponse::UserBillingDataResponse(const Dravo::Json::JsonNode& root)
    : UserResponse(root), userMonthlyPrice_(Database::RecordReading::Int(root, "UserMonthlyPrice")) {}

}  // namespace Selvora::VxModule::Network::Response
