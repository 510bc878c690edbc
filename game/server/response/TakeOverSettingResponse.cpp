/*
 * Reads the take-over code from the root itself, after the base; it stays an optional, so absent
 * differs from empty.
 */
#include "game/server/response/TakeOverSettingResponse.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Network::Response {

TakeOverSettingResponse::TakeOverSettingResponse(const Dravo::Json::JsonNode& root)
    : UserResponse(root), takeoverCode_(Database::RecordReading::Text(root, "TakeoverCode")) {}

}  // namespace Selvora::VxModule::Network::Response
