/*
 * Asks for the shop list with the base fields unchanged, since GetPostDictionary is not overridden
 * and just the path is added.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

// The exchange shops: the identity alone.
class ExchangeListRequest : public ApiRequestBase {
public:
    explicit ExchangeListRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/exchanges/index"; }
};

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
