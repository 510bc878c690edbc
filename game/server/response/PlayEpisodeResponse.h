#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// Which story episode starts: its chapter and number name the story label.
class PlayEpisodeResponse : public UserResponse {
public:
    // Fails as well when "Chapter" or "EpisodeNum" is there but no 32-bit integer, or
    // "PremiumFlg" is there but no boolean.
    explicit PlayEpisodeResponse(std::string_view body)
        : PlayEpisodeResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Each 0 or false when the answer has none.
    std::int32_t Chapter() const { return chapter_; }
    std::int32_t EpisodeNum() const { return episodeNum_; }
    bool PremiumFlg() const { return premiumFlg_; }

private:
    explicit PlayEpisodeResponse(const Dravo::Json::JsonNode& root);

    std::int32_t chapter_ = 0;
    std::int32_t episodeNum_ = 0;
    bool premiumFlg_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
