#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Users {

// The calls of the group, filled in with their requests and responses.
class IUser {
public:
    virtual ~IUser() = default;
};

// Posts to "api/users/..." and "api/user_characters/avatar" (account, login and player data).
class User : public MethodBase, public IUser {
public:
    User(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Users
