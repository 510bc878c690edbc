#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserPresentData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of presents taken: the box that is left and the collections the presents went to.
class PresentDataResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserPresentData,
        Database::UserCollection::UserProssessionAvatarData,
        Database::UserCollection::UserStillVoiceData};

    // Fails when the body is not JSON or its root is not an object; the collections never fail it.
    explicit PresentDataResponse(std::string_view body)
        : PresentDataResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserPresentData>& UserPresentData() const {
        return userPresentData_;
    }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }
    const std::shared_ptr<const Database::Users::UserStillVoiceData>& UserStillVoiceData() const {
        return userStillVoiceData_;
    }

private:
    explicit PresentDataResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserPresentData> userPresentData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
    std::shared_ptr<const Database::Users::UserStillVoiceData> userStillVoiceData_;
};

}  // namespace Selvora::VxModule::Network::Response
