/*
 * Declares the one message call as an interface and as its posting class, so callers can depend on
 * IMessage alone. MethodBase receives the header, site path and client.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/messages/IndexRequest.h"
#include "game/server/response/MessageResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Messages {

// The group's calls, in the order of its call table.
class IMessage {
public:
    // Needed for deleting a Message through its interface, as IMessage is a separate base from
    // MethodBase.
    virtual ~IMessage() = default;
    virtual rx::Observable<Response::MessageResponse> IndexAsObservable(
        const IndexRequest& request) const = 0;
};

// The player's fixed messages; indicated.
class Message : public MethodBase, public IMessage {
public:
    Message(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
            std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::MessageResponse> IndexAsObservable(const IndexRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Messages
