/*
 * Builds the fields and path for starting a story episode in the club.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// Which story episode starts: "character_id" only when above 0.
class PlayEpisodeRequest : public ApiRequestBase {
public:
    PlayEpisodeRequest(const ApiRequestBase& requestBase, std::int32_t characterId)
        : ApiRequestBase(requestBase), characterId_(characterId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        // With characterId 4 the pair "character_id", "4" follows the identity; with 0 or below
        // the field is left out altogether, not sent as "0", and the form is the identity alone.
        if (characterId_ > 0) fields.emplace_back("character_id", std::to_string(characterId_));
        return fields;
    }
    std::string SendPath() const override { return "api/clubs/play_episode"; }

private:
    std::int32_t characterId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
