#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::Episodes {

// An episode bought; the caller fills the members. Lays out its identity itself: "onetime_token",
// "episode_id", "user_id", "uid".
class BuyRequest : public RequestBase {
public:
    BuyRequest() = default;

    // Fails with lang::NullReferenceException while the identity or the token is absent.
    PostDictionary GetPostDictionary() const override {
        if (!Ids || !OneTimeToken) throw lang::NullReferenceException();
        PostDictionary fields{{"onetime_token", OneTimeToken->Token},
                              {"episode_id", std::to_string(EpisodeId)}};
        Ids->SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/episodes/buy"; }

    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;
    std::int32_t EpisodeId = 0;
};

}  // namespace Selvora::VxModule::Network::Apis::Episodes
