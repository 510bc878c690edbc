#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Users {

// Whether the game day turned since the login: the identity alone.
class CheckDateChangeRequest : public ApiRequestBase {
public:
    explicit CheckDateChangeRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/users/check_date_change"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Users
