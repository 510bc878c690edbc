#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::TapGames {

// The end of a tapping game; the caller fills the members: "onetime_token", "work_exp",
// "GetItems" (capitalised so, and sent even when empty), "tap_count", "user_id", "uid".
class EndRequest : public RequestBase {
public:
    EndRequest() = default;

    // Fails with lang::NullReferenceException while the identity, the token or GetItems is absent.
    PostDictionary GetPostDictionary() const override {
        if (!Ids || !OneTimeToken || !GetItems) throw lang::NullReferenceException();
        PostDictionary fields{{"onetime_token", OneTimeToken->Token},
                              {"work_exp", std::to_string(WorkExp)},
                              {"GetItems", *GetItems},
                              {"tap_count", std::to_string(TapCount)}};
        Ids->SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/tap_games/game_end"; }

    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;
    std::int32_t WorkExp = 0;
    std::optional<std::string> GetItems;
    std::int32_t TapCount = 0;
};

}  // namespace Selvora::VxModule::Network::Apis::TapGames
