#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::VxModule::Network::Apis::Tutorials {

// The second way of making an account, to the add-user path: "name", "character_id", then the
// token and the identity. Nothing in the game sends it.
class StartRequest : public RequestBase {
public:
    std::string Name;
    std::int32_t CharacterId = 0;
    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;

    // Fails with lang::NullReferenceException while the identity or the token is absent.
    PostDictionary GetPostDictionary() const override {
        if (!Ids || !OneTimeToken) throw lang::NullReferenceException();
        PostDictionary fields{{"name", Name},
                              {"character_id", std::to_string(CharacterId)},
                              {"onetime_token", OneTimeToken->Token}};
        Ids->SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/users/add"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Tutorials
