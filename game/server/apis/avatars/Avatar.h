#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Avatars {

// The calls of the group, filled in with their requests and responses.
class IAvatar {
public:
    virtual ~IAvatar() = default;
};

// Posts to "api/avatars/buy", "api/avatars/creating".
class Avatar : public MethodBase, public IAvatar {
public:
    Avatar(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Avatars
