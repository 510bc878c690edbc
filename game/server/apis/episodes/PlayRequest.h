#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::Episodes {

// The start of an episode; the caller fills the members. Lays out its identity itself:
// "onetime_token", "episode_id", "chapter", "episode", "sp_flg" = "1" only when IsSp, "user_id",
// "uid".
class PlayRequest : public RequestBase {
public:
    PlayRequest() = default;

    // Fails with lang::NullReferenceException while the identity or the token is absent.
    PostDictionary GetPostDictionary() const override {
        if (!Ids || !OneTimeToken) throw lang::NullReferenceException();
        PostDictionary fields{{"onetime_token", OneTimeToken->Token},
                              {"episode_id", std::to_string(EpisodeId)},
                              {"chapter", std::to_string(Chapter)},
                              {"episode", std::to_string(Episode)}};
        if (IsSp) fields.emplace_back("sp_flg", "1");
        Ids->SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/episodes/play_episode"; }

    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;
    std::int32_t EpisodeId = 0;
    std::int32_t Chapter = 0;
    std::int32_t Episode = 0;
    bool IsSp = false;
};

}  // namespace Selvora::VxModule::Network::Apis::Episodes
