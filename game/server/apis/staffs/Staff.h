#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Staffs {

// The calls of the group, filled in with their requests and responses.
class IStaff {
public:
    virtual ~IStaff() = default;
};

// Posts to "api/staffs/buy", "api/staffs/level_up", "api/staffs/limit_break", "api/staffs/use_item".
class Staff : public MethodBase, public IStaff {
public:
    Staff(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Staffs
