#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserPresentData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The per-model download of the present box.
class UserPresentResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserPresentData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit UserPresentResponse(std::string_view body)
        : UserPresentResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserPresentData>& UserPresentData() const {
        return userPresentData_;
    }

private:
    explicit UserPresentResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserPresentData> userPresentData_;
};

}  // namespace Selvora::VxModule::Network::Response
