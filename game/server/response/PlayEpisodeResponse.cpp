/*
 * Reads which episode starts, taking two numbers and a flag straight from the root after the base
 * has read it.
 */
#include "game/server/response/PlayEpisodeResponse.h"

#include "game/data/reading/RecordReading.h"
#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

PlayEpisodeResponse::PlayEpisodeResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    chapter_ = Database::RecordReading::OptionalInt(root, "Chapter");
    episodeNum_ = Database::RecordReading::OptionalInt(root, "EpisodeNum");
    // False covers both an absent key and a sent false; the caller cannot tell them apart.
    premiumFlg_ = ResponseReading::OptionalFlag(root, "PremiumFlg");
}

}  // namespace Selvora::VxModule::Network::Response
