#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserItemData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response::Ads {

// The answer of a puzzle result doubled by a watched video.
class AdPuzzleDoubleUpResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserAdData,
        Database::UserCollection::UserItemData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit AdPuzzleDoubleUpResponse(std::string_view body)
        : AdPuzzleDoubleUpResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserAdData>& UserAdData() const { return userAdData_; }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }

private:
    explicit AdPuzzleDoubleUpResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserAdData> userAdData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
};

}  // namespace Selvora::VxModule::Network::Response::Ads
