#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The entry into the club: the identity alone.
class EnterShopRequest : public ApiRequestBase {
public:
    explicit EnterShopRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/clubs/enter_shop"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
