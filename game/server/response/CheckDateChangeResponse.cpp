/*
 * Reads the day check from one parsed root: two parts under keys of their own, then a required
 * flag.
 */
#include "game/server/response/CheckDateChangeResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

CheckDateChangeResponse::CheckDateChangeResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    bannerData_ = ResponseReading::SharedWhenPresent<Database::BannerData>(root, "Banners");
    gachaData_ = ResponseReading::SharedWhenPresent<Database::GachaData>(root, "Gachas");
    // No null test guards this read, so a missing flag throws.
    loginFlg_ = root["LoginFlg"].Get<bool>();
}

}  // namespace Selvora::VxModule::Network::Response
