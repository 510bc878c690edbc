#pragma once

#include <optional>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The envelope plus the player's profile from the root's "User" object, which carries the next
// one-time token. The base of every answer that carries the profile.
class UserResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit UserResponse(std::string_view body) : UserResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Absent when the answer has no "User" or it is null.
    const std::optional<Database::Users::UserData>& UserData() const { return userData_; }

protected:
    explicit UserResponse(const Dravo::Json::JsonNode& root);

private:
    std::optional<Database::Users::UserData> userData_;
};

}  // namespace Selvora::VxModule::Network::Response
