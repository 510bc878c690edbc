#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Dresses {

// The calls of the group, filled in with their requests and responses.
class IDress {
public:
    virtual ~IDress() = default;
};

// Posts to "api/dresses/index".
class Dress : public MethodBase, public IDress {
public:
    Dress(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Dresses
