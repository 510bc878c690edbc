/*
 * Parses one page of dia history and keeps it inside the response. The root goes to the envelope's
 * base first and then to the page.
 */
#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserDiaHistoryData.h"
#include "game/server/response/ResultResponse.h"

namespace Selvora::VxModule::Network::Response {

// One page of the dia history; the envelope, no profile.
class UserDiaHistoryResponse : public ResultResponse {
public:
    explicit UserDiaHistoryResponse(std::string_view body)
        : UserDiaHistoryResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // The page is held by value, not shared: copy it if it must outlive the response.
    const Database::Users::UserDiaHistoryData& UserDiaHistoryData() const { return userDiaHistoryData_; }

private:
    explicit UserDiaHistoryResponse(const Dravo::Json::JsonNode& root)
        : ResultResponse(root), userDiaHistoryData_(root) {}

    Database::Users::UserDiaHistoryData userDiaHistoryData_;
};

}  // namespace Selvora::VxModule::Network::Response
