#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

// The calls of the group, filled in with their requests and responses.
class IExchange {
public:
    virtual ~IExchange() = default;
};

// Posts to "api/exchanges/index", "api/exchanges/item_list", "api/exchanges/get_item".
class Exchange : public MethodBase, public IExchange {
public:
    Exchange(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
