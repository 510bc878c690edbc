#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Items {

// The calls of the group, filled in with their requests and responses.
class IItem {
public:
    virtual ~IItem() = default;
};

// Posts to "api/items/buy", "api/items/get_present".
class Item : public MethodBase, public IItem {
public:
    Item(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Items
