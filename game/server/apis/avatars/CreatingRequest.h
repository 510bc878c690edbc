#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Avatars {

// An episode costume made in the atelier: "avatar_id" = the EpisodeAvatar's own ID, not
// its costume's.
class CreatingRequest : public ApiRequestBase {
public:
    CreatingRequest(const ApiRequestBase& requestBase, std::int32_t episodeAvatarId)
        : ApiRequestBase(requestBase), episodeAvatarId_(episodeAvatarId) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("avatar_id", std::to_string(episodeAvatarId_));
        return fields;
    }
    std::string SendPath() const override { return "api/avatars/creating"; }

private:
    std::int32_t episodeAvatarId_;
};

}  // namespace Selvora::VxModule::Network::Apis::Avatars
