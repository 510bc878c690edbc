#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The answer of the master download: the envelope plus the whole master set read from the same root.
class MasterResponse : public ApiResponseBase {
public:
    // Fails, before any table is read, when the body is not JSON or its root is not an object.
    explicit MasterResponse(std::string_view body) : MasterResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Shared, so the master-data manager can hold the set without a copy.
    const std::shared_ptr<const Database::MasterData>& MasterData() const { return masterData_; }

private:
    explicit MasterResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::MasterData> masterData_;
};

}  // namespace Selvora::VxModule::Network::Response
