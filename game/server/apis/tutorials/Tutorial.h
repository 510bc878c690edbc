#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Tutorials {

// The calls of the group, filled in with their requests and responses.
class ITutorial {
public:
    virtual ~ITutorial() = default;
};

// Posts to "api/users/add" (the unused start with a name and a character).
class Tutorial : public MethodBase, public ITutorial {
public:
    Tutorial(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Tutorials
