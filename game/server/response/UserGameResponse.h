#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserGameData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The per-model download of the mini-game records.
class UserGameResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserGameData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit UserGameResponse(std::string_view body) : UserGameResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserGameData>& UserGameData() const { return userGameData_; }

private:
    explicit UserGameResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserGameData> userGameData_;
};

}  // namespace Selvora::VxModule::Network::Response
