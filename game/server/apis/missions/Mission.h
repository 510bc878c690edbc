#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Missions {

// The calls of the group, filled in with their requests and responses.
class IMission {
public:
    virtual ~IMission() = default;
};

// Posts to "api/missions/order_mission_comp".
class Mission : public MethodBase, public IMission {
public:
    Mission(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Missions
