#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of the end of a tapping game: its level-ups and what the player now holds.
class TapGameResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserGameData,
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserLevelData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails as well when "LevelUpCount" is there but no 32-bit integer, or "MissionInfo" is
    // there but not a boolean.
    explicit TapGameResponse(std::string_view body) : TapGameResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // 0 when the answer has none.
    std::int32_t LevelUpCount() const { return levelUpCount_; }
    const std::shared_ptr<const Database::Users::UserGameData>& UserGameData() const { return userGameData_; }
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserLevelData>& UserLevelData() const {
        return userLevelData_;
    }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
    }
    // Read after every other member; false when the answer has none.
    bool MissionInfo() const { return missionInfo_; }

private:
    explicit TapGameResponse(const Dravo::Json::JsonNode& root);

    std::int32_t levelUpCount_ = 0;
    std::shared_ptr<const Database::Users::UserGameData> userGameData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserLevelData> userLevelData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
