#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The calls of the group, filled in with their requests and responses.
class IClub {
public:
    virtual ~IClub() = default;
};

// Posts to "api/clubs/..." (nine calls of one club visit).
class Club : public MethodBase, public IClub {
public:
    Club(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
