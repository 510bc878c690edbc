#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserLevelData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The profile and the per-user levels ("UserLevels"): the answer of the store receipt check.
class UserLevelResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserLevelData};

    // Fails when the body is not JSON or its root is not an object.
    explicit UserLevelResponse(std::string_view body) : UserLevelResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Never null: an absent or null key is an empty list, a failed reading no list.
    const std::shared_ptr<const Database::Users::UserLevelData>& UserLevelData() const { return userLevelData_; }

protected:
    explicit UserLevelResponse(const Dravo::Json::JsonNode& root);

private:
    std::shared_ptr<const Database::Users::UserLevelData> userLevelData_;
};

}  // namespace Selvora::VxModule::Network::Response
