#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserWorkData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a work released. After its base it catches: the first reading error is logged
// and the members read before it are kept (a later collection stays none, MissionInfo false).
class WorkResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserWorkData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData};

    // Fails only in its base: when the body is not JSON or its root is not an object.
    explicit WorkResponse(std::string_view body) : WorkResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserWorkData>& UserWorkData() const { return userWorkData_; }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
    }
    // Read last; false when the answer has none or it could not be read.
    bool MissionInfo() const { return missionInfo_; }

private:
    explicit WorkResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserWorkData> userWorkData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    bool missionInfo_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
