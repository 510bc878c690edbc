#pragma once

#include <optional>
#include <string>

#include "game/data/shared/Ids.h"
#include "game/data/shared/OneTimeToken.h"
#include "game/data/shared/RequestBase.h"

// Server-subsystem request identity the data layer needs, kept low so both can use it.
namespace Selvora::VxModule::Network::Apis {

// The identity part of an authenticated request. The data facade builds a bare one from the stored
// identity; each call's request copies its Ids and OneTimeToken and adds its own fields after them.
class ApiRequestBase : public RequestBase {
public:
    // Ids and OneTimeToken stay absent until the caller sets them.
    ApiRequestBase() = default;
    // Copying takes the identity and token: how each call's request starts from the bare base.

    // "onetime_token", then "user_id" and "uid". Fails with lang::NullReferenceException while
    // either part of the identity is absent: such a request cannot be sent.
    PostDictionary GetPostDictionary() const override;
    // The bare base has no path; each call's request names its own.
    std::string SendPath() const override { return {}; }

    std::optional<Network::Ids> Ids;
    std::optional<Network::OneTimeToken> OneTimeToken;
};

}  // namespace Selvora::VxModule::Network::Apis
