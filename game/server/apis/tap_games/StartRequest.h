#pragma once

#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::TapGames {

// The start of a tapping game; the caller fills the members: "onetime_token", "user_id", "uid".
class StartRequest : public RequestBase {
public:
    StartRequest() = default;

    // Fails with lang::NullReferenceException while the identity or the token is absent.
    PostDictionary GetPostDictionary() const override {
        if (!Ids || !OneTimeToken) throw lang::NullReferenceException();
        PostDictionary fields{{"onetime_token", OneTimeToken->Token}};
        Ids->SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/tap_games/game_start"; }

    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;
};

}  // namespace Selvora::VxModule::Network::Apis::TapGames
