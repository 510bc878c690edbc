#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Works {

// The calls of the group, filled in with their requests and responses.
class IWork {
public:
    virtual ~IWork() = default;
};

// Posts to "api/works/buy", "api/works/consign", "api/works/recompense", "api/works/use_item".
class Work : public MethodBase, public IWork {
public:
    Work(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Works
