#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Gachas {

// The calls of the group, filled in with their requests and responses.
class IGacha {
public:
    virtual ~IGacha() = default;
};

// Posts to "api/gachas/gacha_list", "api/gachas/index".
class Gacha : public MethodBase, public IGacha {
public:
    Gacha(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Gachas
