#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserMessageData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The player's fixed messages; no profile.
class MessageResponse : public ApiResponseBase {
public:
    // Read for the screen that shows it; the holder keeps none (Store.h).
    static constexpr std::array Leaves{
        Database::UserCollection::UserMessageData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit MessageResponse(std::string_view body) : MessageResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserMessageData>& UserMessageData() const {
        return userMessageData_;
    }

private:
    explicit MessageResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserMessageData> userMessageData_;
};

}  // namespace Selvora::VxModule::Network::Response
