#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The end of a club visit: the identity alone.
class ExitShopRequest : public ApiRequestBase {
public:
    explicit ExitShopRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/clubs/exit_shop"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
