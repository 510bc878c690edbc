#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Messages {

// The calls of the group, filled in with their requests and responses.
class IMessage {
public:
    virtual ~IMessage() = default;
};

// Posts to "api/messages/index".
class Message : public MethodBase, public IMessage {
public:
    Message(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Messages
