#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserTalkData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of the end of a club visit.
class ClubExitResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserTalkData,
        Database::UserCollection::UserCharacterData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails as well when "MissionInfo" is there but not a boolean.
    explicit ClubExitResponse(std::string_view body) : ClubExitResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }
    const std::shared_ptr<const Database::Users::UserTalkData>& UserTalkData() const { return userTalkData_; }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
    }
    // Read after every other member; false when the answer has none.
    bool MissionInfo() const { return missionInfo_; }

private:
    explicit ClubExitResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
    std::shared_ptr<const Database::Users::UserTalkData> userTalkData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
